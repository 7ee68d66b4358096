#include "ParserPageBase.h"

#include "ParserPageHelp.h"
#include "util/PreferenceStoreFile.h"

PreferenceStore* ParserPageBase::getPreferenceStore() const
{
    return m_store ? m_store : PreferenceStoreFile::getPreferenceStore();
}

void ParserPageBase::performHelp()
{
    const QString page = helpPage();
    if (!page.isEmpty())
        ParserPageHelp::openHelpPage(page);
}
