#pragma once

#include "HotKeyApplication.h"
#include "util/PartWriter.h"

/// Writes one entry as a "part": enabled ("true"/"false", always), then
/// application, modifier and key when present.
class HotKeySettingWriter : public PartWriter<HotKeyApplication> {
public:
    void write(Memento& part, const HotKeyApplication& entry) override;
};
