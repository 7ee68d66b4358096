#include "Md5Util.h"

#include <QCryptographicHash>

QString Md5Util::md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
