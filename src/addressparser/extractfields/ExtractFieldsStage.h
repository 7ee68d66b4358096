#pragma once

/// Hooks the program's web-form field store into the parse (the stage after
/// the last recognition stage of both parser variants). Call at start-up;
/// calling again is harmless.
namespace ExtractFieldsStage {
void install();
}
