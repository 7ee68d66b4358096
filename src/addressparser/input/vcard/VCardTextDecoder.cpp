/*
 * Decodes vCard bytes with ICU converters chosen by name. The entry points differ in what an
 * unknown name does: isKnownEncoding() answers false, decode() throws, and decodeIfKnown() returns
 * no value. Only decode() takes a null name, as the file-text rule.
 */
#include "VCardTextDecoder.h"

#include "VCardFormatException.h"
#include "util/TextEncodingUtil.h"

#include <unicode/ucnv.h>

#include <memory>

namespace {

// Lets the unique_ptr close the converter on every way out.
struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter(const QString& name)
{
    // ICU takes an empty name as a request for its default converter, so without this test a blank
    // name would pass as known.
    if (name.trimmed().isEmpty())
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(name.toLatin1().constData(), &status));
    // U_FAILURE is true for errors only; a mere ICU warning still leaves a usable converter.
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

QString convert(UConverter* converter, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("");
    // A UTF-16 result never needs more units than there are input bytes, plus room for a BOM-less
    // surrogate pair at the very end.
    QString out(bytes.size() * 2 + 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, reinterpret_cast<UChar*>(out.data()), out.size(),
                                         bytes.constData(), bytes.size(), &status);
    // By default ICU replaces malformed bytes without failing, so this covers other errors and
    // then reads the bytes as UTF-8.
    if (U_FAILURE(status))
        return QString::fromUtf8(bytes);
    // Cuts off the uninitialised rest: the buffer for 10 bytes has 22 units, of which only the
    // reported length is text.
    out.truncate(length);
    return out;
}

} // namespace

namespace VCardTextDecoder {

bool isKnownEncoding(const QString& encodingName)
{
    return openConverter(encodingName) != nullptr;
}

QString decode(const QByteArray& bytes, const QString& encodingName)
{
    if (encodingName.isNull())
        return TextEncodingUtil::decodeFileText(bytes);
    ConverterPtr converter = openConverter(encodingName);
    if (!converter)
        throw UnsupportedEncodingException(QStringLiteral("Encoding ") + encodingName + QStringLiteral("not supported."));
    return convert(converter.get(), bytes);
}

std::optional<QString> decodeIfKnown(const QByteArray& bytes, const QString& charsetName)
{
    ConverterPtr converter = openConverter(charsetName);
    if (!converter)
        return std::nullopt;
    return convert(converter.get(), bytes);
}

} // namespace VCardTextDecoder
