#include "MainViewActions.h"

#include "MainWindow.h"
#include "PersonNameSplit.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/UiHelper.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
QString fieldKey(const char* field)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(field);
}
} // namespace

void ViewAction::handle(const SelectionEvent& event)
{
    Q_UNUSED(event);
    if (AddressParser* view = m_view.data())
        run(*view);
}

void ClipboardButtonAction::run(AddressParser& view)
{
    // The clipboard-empty dialog may outlive the view (its shell closed).
    if (view.captureText(false) && getView())
        view.parseInput(true);
}

void ParseAgainAction::run(AddressParser& view)
{
    view.parseInput(true);
}

void ParserVariantAction::run(AddressParser& view)
{
    view.setParserVariant(m_international);
}

ParserChoiceMenu* ParserChoiceMenu::create(AddressParser* view, QToolBar* bar)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("parseAgain"));
    button->setIcon(QIcon(UiHelper::getImage(QStringLiteral("refresh.gif"))));
    button->setText(msg("Parse_Again"));
    button->setToolTip(msg("Parse_Again"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The arrow opens the menu below the item; the item itself parses.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* choice = new QMenu(button);
    QAction* international = choice->addAction(msg("AddressParser_InternationalParser"));
    international->setCheckable(true);
    attachTo(std::make_unique<InternationalParserChoiceAction>(view), international, &QAction::triggered);
    QAction* german = choice->addAction(msg("AddressParser_GermanParser"));
    german->setCheckable(true);
    attachTo(std::make_unique<GermanParserChoiceAction>(view), german, &QAction::triggered);
    button->setMenu(choice);
    if (view)
        view->setParserChoiceItems(international, german);
    std::unique_ptr<ParserChoiceMenu> menu(new ParserChoiceMenu(view));
    menu->m_button = button;
    return static_cast<ParserChoiceMenu*>(attachTo(std::move(menu), button, &QToolButton::clicked));
}

void ParserChoiceMenu::run(AddressParser& view)
{
    view.parseInput(true);
}

void ClearInputAction::run(AddressParser& view)
{
    view.clearInput();
}

void ExportMenuAction::run(AddressParser& view)
{
    view.exportNow();
}

void PreferencePageAction::run(AddressParser& view)
{
    view.openPreferenceDialog(m_nodeId, nullptr);
}

void ExchangeNameAndCompanyListener::run(AddressParser& view)
{
    exchange(view);
}

void ExchangeNameAndCompanyListener::exchange(AddressParser& view)
{
    QLineEdit* company = view.field(fieldKey("Company"));
    QLineEdit* first = view.field(fieldKey("First_Name"));
    QLineEdit* last = view.field(fieldKey("Last_Name"));
    QComboBox* salutation = view.salutationCombo();
    if (!company || !first || !last || !salutation)
        return;
    const QString formerCompany = company->text();
    QStringList name;
    for (const QString& part : {first->text(), last->text()}) {
        if (!part.isEmpty())
            name.append(part);
    }
    company->setText(JavaString::trim(name.join(QLatin1Char(' '))));
    PersonNameSplit person;
    if (PersonNameSplit::split(formerCompany, person)) {
        salutation->setEditText(person.salutation.isNull() ? QStringLiteral("") : person.salutation);
        first->setText(person.firstName.isNull() ? QStringLiteral("") : JavaString::trim(person.firstName));
        last->setText(person.lastName.isNull() ? QStringLiteral("") : JavaString::trim(person.lastName));
    } else {
        salutation->setEditText(QStringLiteral(""));
        first->setText(QStringLiteral(""));
        last->setText(JavaString::trim(formerCompany));
    }
}

void ExitAction::run(AddressParser& view)
{
    view.saveViewState();
    if (MainWindow* window = view.getWindow())
        window->exit();
}
