#include "DevCommand.h"

#include "CryptoLibrary.h"

// cipher encrypt TEXT   -> the cipher's Base64 text (lines joined, no line breaks)
// cipher decrypt BASE64 -> the text
static int runCipher(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2 || (args[0] != QLatin1String("encrypt") && args[0] != QLatin1String("decrypt"))) {
        err << "usage: cipher encrypt TEXT | cipher decrypt BASE64\n";
        return 2;
    }
    CryptoLibrary* lib = CryptoLibrary::getInstance();
    if (args[0] == QLatin1String("encrypt")) {
        QString text = lib->encryptText(args[1]);
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        out << text << "\n";
    } else {
        out << lib->decryptText(args[1]) << "\n";
    }
    return 0;
}

KARVEX_DEV_COMMAND(cipher, "cipher", "encrypt TEXT | decrypt BASE64", runCipher)
