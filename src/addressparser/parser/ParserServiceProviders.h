#pragma once

/// Installs the parser's answers to what the contact record and its
/// formatters ask of it (country codes, phone splitting, e-mail recognition,
/// academic titles). Call once at start-up; calling again is harmless.
namespace ParserServiceProviders {
void install();
}
