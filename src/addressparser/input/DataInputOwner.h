#pragma once

#include <memory>

class AddressVO;

/// What the data input needs of the main view: a record to show (and maybe
/// export) and a parse of the view's input. Kept apart so the input area does
/// not depend on the shell.
class DataInputOwner {
public:
    virtual ~DataInputOwner() = default;
    virtual void setModel(std::shared_ptr<AddressVO> record, bool exportAfter) = 0;
    virtual void parseInput(bool exportAfter) = 0;
};
