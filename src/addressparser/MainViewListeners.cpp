#include "MainViewListeners.h"

#include "AddressParser.h"
#include "MainShell.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/input/InputPageRegistry.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Reaches the widget's own focus move, the one its Tab key would run, so the
// form's scroll area still brings the next field into view.
struct FocusChain : QWidget {
    static bool next(QWidget* widget) { return (widget->*(&FocusChain::focusNextPrevChild))(true); }
};
} // namespace

ParseOnEnterListener::ParseOnEnterListener(AddressParser* view, QComboBox* box) : QObject(box), m_view(view)
{
    box->installEventFilter(this);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(this);
}

bool ParseOnEnterListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            QPointer<AddressParser> view = m_view;
            ListenerBase::guard([view]() {
                if (view)
                    view->parseInput(false);
            });
            return true; // the typed text is not added to the box on Enter
        }
    }
    return QObject::eventFilter(watched, event);
}

TabTraverseKeyListener::TabTraverseKeyListener(QLineEdit* field) : QObject(field)
{
    field->installEventFilter(this);
}

bool TabTraverseKeyListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() != Qt::Key_Tab || keyEvent->modifiers() != Qt::NoModifier)
        return false;
    if (auto* widget = qobject_cast<QWidget*>(watched))
        FocusChain::next(widget);
    return true;
}

TabVerifyListener::TabVerifyListener(QLineEdit* field) : QObject(field)
{
    QPointer<QLineEdit> watched(field);
    connect(field, &QLineEdit::textEdited, this, [watched](const QString& text) {
        if (!watched || !text.contains(QLatin1Char('\t')))
            return;
        const int cursor = watched->cursorPosition();
        QString cleaned = text;
        cleaned.remove(QLatin1Char('\t'));
        watched->setText(cleaned);
        watched->setCursorPosition(qMin(cursor, int(cleaned.size())));
    });
}

UserFieldAreaRefresher::UserFieldAreaRefresher(AddressParser* view) : m_view(view) {}

void UserFieldAreaRefresher::run() const
{
    AddressParser* view = m_view.data();
    QWidget* holder = view ? view->inputTabHolder() : nullptr;
    if (!holder)
        return;
    for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    view->setInputTabFolder(nullptr);
    view->setDataInputs({});
    // The import switches decide whether the input gets tabs: without any
    // the raw input (or grid) stands alone, as most users have it.
    const QList<InputPageEntry> pages = InputPageRegistry::enabledEntries(*view->getPreferenceStore());
    if (pages.isEmpty()) {
        view->getDataInput()->createInput(view->getPendingInput(), holder);
    } else {
        auto* folder = new QTabWidget(holder);
        folder->setObjectName(QStringLiteral("inputTabFolder"));
        holder->layout()->addWidget(folder);
        view->getDataInput()->createContents(view->getPendingInput(), folder);
        QList<DataInputTarget*> inputs;
        for (const InputPageEntry& entry : pages) {
            auto* tab = new QWidget(folder);
            auto* layout = new QVBoxLayout(tab);
            layout->setContentsMargins(0, 0, 0, 0);
            const InputPage page = entry.create(tab, view);
            if (page.widget)
                layout->addWidget(page.widget);
            folder->addTab(tab, AddressParserMessages::getString(entry.captionKey));
            if (page.dataInput)
                inputs.append(page.dataInput);
        }
        view->setInputTabFolder(folder);
        view->setDataInputs(inputs);
    }
    if (holder->layout())
        holder->layout()->activate();
}

void MainWindowCloseHandler::shellClosed(MainShell&) const
{
    if (!m_view)
        return;
    try {
        m_view->saveViewState();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        UiHelper::showError(QStringLiteral("Exception while closing Shell"), failure);
    }
}
