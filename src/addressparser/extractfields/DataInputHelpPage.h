#pragma once

/// The help page of the web-form dialogs ("pref_data_input.htm").
namespace DataInputHelpPage {
void open();
}
