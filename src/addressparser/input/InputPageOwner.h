#pragma once

#include <QString>

#include <memory>

class AddressVO;

/// What an input page needs of the main view: a chosen row's text goes into
/// the view's input, which is then parsed. The main view's own operations
/// of the same names fit it.
class InputPageOwner {
public:
    virtual ~InputPageOwner() = default;
    /// The text goes into the input area (cut there); `selectRawTab` false
    /// keeps the page's tab in front.
    virtual void setInputText(const QString& text, bool selectRawTab) = 0;
    virtual void parseInput(bool exportAfter) = 0;
    /// A finished record (as read from a vCard) is shown without a parse.
    virtual void setModel(std::shared_ptr<AddressVO> record, bool exportAfter) = 0;
};
