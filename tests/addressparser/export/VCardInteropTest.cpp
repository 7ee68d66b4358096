/*
 * Writes contacts to vCard files with VCardBuilder, has a Python script read them through vobject
 * and compares the JSON it prints with the values put in. Every probe or read starts its own
 * Python process, and the test is skipped when the module cannot be imported.
 */
#include "addressparser/export/vcard/VCardBuilder.h"
#include "addressparser/model/AddressVO.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {
// Debian's python3-vobject belongs to the system interpreter, which a
// user-installed python3 earlier on PATH would not see.
QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

// The import itself is the probe. A missing interpreter, a run over 20 seconds, a crash or a
// non-zero exit code all count as not available.
bool vobjectAvailable()
{
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QStringLiteral("import vobject")});
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Output that is not a JSON object yields an empty object, so the caller's comparisons then fail
// on empty values instead of crashing.
QJsonObject readWithVobject(const QString& file)
{
    QProcess p;
    p.start(python(), {QStringLiteral(KARVEX_EXPORT_FIXTURES "/read_vcard.py"), file});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
} // namespace

// Another program's reader gets every exported field back unchanged.
TEST(VCardInteropTest, VobjectReadsExportedFieldsBack)
{
    if (!vobjectAvailable())
        GTEST_SKIP() << "python3-vobject is not installed";
    testsupport::ScopedWorkDir work;
    // The last case has a semicolon in the company name. Since that character separates the parts
    // of ORG, it must come back as text within one name.
    struct Case {
        QString salutation, first, last, company, email;
    } cases[] = {
        {"Herr", "Hans", "Müller", "Müller & Söhne GmbH", "hans@mueller.de"},
        {"Pan", "Antonín", "Dvořák", "Dvořák s.r.o.", "antonin@dvorak.cz"},
        {"Pan", "Łukasz", "Wiśniewski", "Wiśniewski Sp. z o.o.", "lukasz@example.pl"},
        {"Frau", "Jane", "Doe", "Doe; Smith & Partners", "jane@example.com"},
    };
    int n = 0;
    for (const Case& c : cases) {
        AddressVO contact;
        contact.setSalutation(c.salutation);
        contact.setFirst_Name(c.first);
        contact.setLast_Name(c.last);
        contact.setCompany(c.company);
        contact.setEmail(c.email);
        const QString path = work.filePath(QStringLiteral("card%1.vcf").arg(n++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(VCardBuilder(&contact).getVCardBytes());
        // Closing flushes the buffer; the other process could otherwise read a card that is cut
        // short.
        file.close();

        const QJsonObject got = readWithVobject(path);
        EXPECT_EQ(got.value("prefix").toString(), c.salutation) << c.last.toStdString();
        EXPECT_EQ(got.value("given").toString(), c.first);
        EXPECT_EQ(got.value("family").toString(), c.last);
        EXPECT_EQ(got.value("org").toString(), c.company);
        EXPECT_EQ(got.value("email").toArray(), QJsonArray{c.email});
    }
}
