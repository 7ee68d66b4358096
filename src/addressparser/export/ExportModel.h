#pragma once

/// The data model an export target may build its output from. The program
/// has no model of its own yet; targets that bring one implement this.
class ExportModel {
public:
    virtual ~ExportModel() = default;
};
