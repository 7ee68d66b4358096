#pragma once

#include "ExceptionTextHelper.h"

/// The exception texts under a second name. It adds nothing of its own, so
/// both names always give the same texts.
class ExceptionTextHelperCopy : public ExceptionTextHelper {};
