#pragma once

#include "HotKeyApplication.h"
#include "util/PartReader.h"

/// Reads one "part" of "hotkey.applicationData": enabled is true only for
/// "true" in any case; missing names stay null.
class HotKeyDefinition : public PartReader<HotKeyApplication> {
public:
    HotKeyApplication read(const Memento& part) override;
};
