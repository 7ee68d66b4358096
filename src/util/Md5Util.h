#pragma once

#include <QString>

namespace Md5Util {
/// MD5 of the text's UTF-8 bytes (the platform's default encoding here) as
/// 32 lower-case hex digits.
QString md5Hex(const QString& text);
}
