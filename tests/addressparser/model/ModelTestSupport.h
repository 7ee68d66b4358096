#pragma once

#include "addressparser/model/ParserServices.h"
#include "addressparser/model/UserDefinedFieldList.h"
#include "TestSupport.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <gtest/gtest.h>
#include <QHash>

/// A memory store in place of the program's store, fakes for the parser's
/// services, and a clean user-defined field cache for every test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(storePtr);
        UserDefinedFieldList::clearCache();
    }
    void TearDown() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
        ParserServices::setAcademicTitleSplitter(nullptr);
        ParserServices::setCountryIsoLookup(nullptr);
        ParserServices::setPhoneNumberSplitter(nullptr);
        ParserServices::setEmailAddressFinder(nullptr);
        UserDefinedFieldList::clearCache();
    }

    testsupport::ScopedWorkDir workDir;
    std::shared_ptr<PreferenceStore> storePtr = std::make_shared<PreferenceStore>();
    PreferenceStore& store = *storePtr;
};

class FakeCountries : public CountryIsoLookup {
public:
    QString getIsoCode(const QString& name) const override
    {
        const QString key = name.trimmed().replace(QLatin1Char('_'), QLatin1Char(' ')).toLower();
        if (key == QLatin1String("united kingdom"))
            return QStringLiteral("GB");
        if (key == QLatin1String("deutschland"))
            return QStringLiteral(" DE ");
        return QString();
    }
};

/// Splits by a fixed table, as the parser's splitter would for these texts.
class FakePhoneSplitter : public PhoneNumberSplitter {
public:
    QHash<QString, PhoneSplit> table;
    PhoneSplit splitPhoneNumber(const QString& text) const override
    {
        PhoneSplit p = table.value(text);
        p.rawText = text;
        return p;
    }
};

class FakeTitleSplitter : public AcademicTitleSplitter {
public:
    AcademicTitleSplit splitAcademicTitle(const QString& text) const override
    {
        AcademicTitleSplit r;
        if (text.startsWith(QLatin1String("Herr ")))
            r.salutation = QStringLiteral("Herr");
        if (text.contains(QLatin1String("Dr.")))
            r.title = QStringLiteral("Dr.");
        r.success = !r.salutation.isNull() || !r.title.isNull();
        return r;
    }
};

/// Answers with a fixed address for each text it knows, as the parser's
/// e-mail step would for these texts.
class FakeEmailFinder : public EmailAddressFinder {
public:
    QHash<QString, QString> table;
    mutable QStringList asked;
    QString findEmailAddress(const QString& text) const override
    {
        asked << text;
        return table.value(text);
    }
};
