#pragma once

/// Installs the parser's answers to what the contact record asks of it
/// (country codes, phone splitting). Call once at start-up; calling again
/// is harmless.
namespace ParserServiceProviders {
void install();
}
