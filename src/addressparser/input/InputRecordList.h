#pragma once

#include <QList>
#include <memory>

class AddressVO;

/// A list of contact records handed to the main view as one input (for
/// example the records of an import); the data input shows more than one of
/// them as a grid. Shared, not copied: clearing the grid empties this list.
struct InputRecordList {
    QList<std::shared_ptr<AddressVO>> records;
};
