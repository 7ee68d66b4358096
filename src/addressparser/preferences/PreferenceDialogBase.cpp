/*
 * Builds a preference window from a tree of nodes and moves between their pages. createWindow lays
 * out tree, title area, page stack and buttons, then opens a first page; later changes go through
 * showPage, whether they start from a tree click or from code. showPage asks the old page for
 * leave, lets the node make its page, and moves m_currentPage, m_currentNode and the remembered id
 * together. Pages call back through the container methods to refresh title, message and OK button.
 * OK runs performOk on the pages made so far, then handleSave, and closes the window only if none
 * refuses.
 */
#include "PreferenceDialogBase.h"

#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ScreenFit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {
// One id shared by all dialogs of the run. It starts null, which findNodeMatching takes as "no
// node", so the first dialog opens on its first root node.
QString& rememberedId()
{
    static QString id;
    return id;
}

// The result doubles as the stop flag: once found is set, the loops return, so with duplicate ids
// the first match wins. For a root holding A (with child A1) and B the order is A1, A, B; the
// starting node itself is not tested.
void walkPostOrder(PreferenceNode* node, const QString& id, PreferenceNode*& found)
{
    for (const auto& child : node->getSubNodes()) {
        if (found)
            return;
        walkPostOrder(child.get(), id, found);
        if (!found && child->getId() == id)
            found = child.get();
    }
}
} // namespace

// A null manager is replaced by an empty one, because the other methods use m_manager without
// checking it.
PreferenceDialogBase::PreferenceDialogBase(QWidget* parent, std::unique_ptr<PreferenceManager> manager)
    : QDialog(parent), m_manager(manager ? std::move(manager) : std::make_unique<PreferenceManager>())
{
    setObjectName(QStringLiteral("preferenceDialog"));
}

PreferenceDialogBase::~PreferenceDialogBase()
{
    // Pages go before the widgets that hold their controls.
    m_currentPage = nullptr;
    // Deletes the nodes and with them their pages; each page deletes its own control, which is
    // still a child of the living page stack at this point.
    m_manager.reset();
}

QString PreferenceDialogBase::lastSelectedNode()
{
    return rememberedId();
}

void PreferenceDialogBase::setLastSelectedNode(const QString& id)
{
    rememberedId() = id;
}

PreferenceNode* PreferenceDialogBase::findNodeMatching(const QString& id) const
{
    if (id.isNull())
        return nullptr;
    PreferenceNode* found = nullptr;
    walkPostOrder(m_manager->getRoot(), id, found);
    return found;
}

// The order matters: the tree, labels, stack and buttons must exist before showPage at the end,
// which fills them and selects the tree entry.
void PreferenceDialogBase::createWindow()
{
    if (m_created)
        return;
    m_created = true;
    auto* outer = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    createTreeAreaContents(splitter);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(createTitleArea(right));
    auto* line = new QFrame(right);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    rightLayout->addWidget(line);
    // Below the size a page needs, the page scrolls instead of being squashed.
    auto* pageScroll = new QScrollArea(right);
    pageScroll->setObjectName(QStringLiteral("pageScroll"));
    // The stack grows with the viewport but is not shrunk below its minimum size; from there on
    // the scroll bars take over.
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    m_pageStack = new QStackedWidget(pageScroll);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    pageScroll->setWidget(m_pageStack);
    rightLayout->addWidget(pageScroll, 1);
    splitter->addWidget(right);
    // Extra width goes to the page area at index 1.
    splitter->setStretchFactor(1, 1);
    outer->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // Qt's standard button texts, translated by Qt's catalogue.
    m_okButton = new QPushButton(QCoreApplication::translate("QPlatformTheme", "OK"), this);
    m_okButton->setObjectName(QStringLiteral("ok"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    outer->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { okPressed(); }); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The tree shows its entries whole; the page area holds the largest page
    // in either language. A smaller screen gets a smaller dialog whose pages scroll.
    const int treeWidth = treeContentWidth();
    m_tree->setMinimumWidth(treeWidth);
    splitter->setSizes({treeWidth, LARGEST_PAGE.width()});
    const QMargins margins = outer->contentsMargins();
    const int spacing = outer->spacing();
    // Adds up what lies side by side and what is stacked. With margins of 9, a tree of 200 and a
    // handle of 5 the width is 9 + 200 + 5 + 560 + 9 = 783. The right column has three items
    // (title area, line, scroll area), hence two of its spacings; the single outer spacing lies
    // above the buttons.
    const QSize opening(margins.left() + treeWidth + splitter->handleWidth() + LARGEST_PAGE.width() + margins.right(),
                        margins.top() + right->layout()->itemAt(0)->sizeHint().height() + line->sizeHint().height() +
                            2 * rightLayout->spacing() + LARGEST_PAGE.height() + spacing + buttons->sizeHint().height() +
                            margins.bottom());
    resize(ScreenFit::boundedSize(opening, this));

    // The remembered id may come from a dialog with another tree; then the first root node is
    // used. An empty tree opens without a page.
    PreferenceNode* start = findNodeMatching(rememberedId());
    if (!start && !m_manager->getRoot()->getSubNodes().empty())
        start = m_manager->getRoot()->getSubNodes().front().get();
    if (start)
        showPage(start);
}

int PreferenceDialogBase::openModal()
{
    createWindow();
    return DialogAnswerSeam::exec(*this, DialogRequest{QStringLiteral("preferences"), windowTitle(), QString(), QString()});
}

// Measures every entry at its indentation. With a decorated root and an indentation of 20, a
// top-level entry starts at 20 and its child at 40; the widest sum of indentation and item width
// counts.
int PreferenceDialogBase::treeContentWidth() const
{
    if (!m_tree)
        return 0;
    // The tree stays expanded afterwards, so the window opens with all entries visible.
    m_tree->expandAll();
    int widest = 0;
    QStyleOptionViewItem option;
    option.initFrom(m_tree);
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        const QModelIndex index = m_tree->indexFromItem(item);
        widest = qMax(widest, depth * m_tree->indentation() + m_tree->itemDelegate()->sizeHint(option, index).width());
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        walk(m_tree->topLevelItem(i), m_tree->rootIsDecorated() ? 1 : 0);
    // The frame, and room for a vertical scroll bar on a short screen.
    return widest + 2 * m_tree->frameWidth() + m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}

QWidget* PreferenceDialogBase::createTreeAreaContents(QWidget* parent)
{
    m_tree = new QTreeWidget(parent);
    m_tree->setObjectName(QStringLiteral("preferenceTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setFont(font());
    // Filled before the signal is connected, so building the entries cannot trigger a page change.
    fillTree(nullptr, m_manager->getRoot());
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
            [this]() { ListenerBase::guard([this]() { treeSelectionChanged(); }); });
    return m_tree;
}

// A null parentItem means top level. m_nodes keeps plain pointers to nodes owned by m_manager; a
// node added after this run gets no tree entry.
void PreferenceDialogBase::fillTree(QTreeWidgetItem* parentItem, PreferenceNode* node)
{
    for (const auto& child : node->getSubNodes()) {
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
        item->setText(0, child->getLabelText());
        m_nodes.insert(item, child.get());
        fillTree(item, child.get());
    }
}

QWidget* PreferenceDialogBase::createPlainTitleArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(area);
    m_titleLabel->setObjectName(QStringLiteral("pageTitle"));
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_messageLabel = new QLabel(area);
    m_messageLabel->setObjectName(QStringLiteral("pageMessage"));
    m_messageLabel->setWordWrap(true);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_messageLabel);
    return area;
}

// Hook for subclasses. The result becomes the first item of the right column, whose height
// createWindow measures.
QWidget* PreferenceDialogBase::createTitleArea(QWidget* parent)
{
    return createPlainTitleArea(parent);
}

// Returns false, with the shown page, node and remembered id untouched, when the node is null or
// foreign, the window is not built, or the current page refuses to be left.
bool PreferenceDialogBase::showPage(PreferenceNode* node)
{
    if (!node || !m_pageStack)
        return false;
    // Compares pointers only, so a foreign node is rejected before anything is called on it.
    const std::vector<PreferenceNode*> own = m_manager->preOrder();
    if (std::find(own.begin(), own.end(), node) == own.end())
        return false; // not a node of this dialog's tree
    // Showing the current node again does not ask its page.
    if (m_currentPage && node != m_currentNode && !m_currentPage->okToLeave())
        return false;
    node->createPage();
    PreferencePage* page = node->getPage();
    // Set before the control is built, so the page can already reach the dialog's store and
    // buttons while it creates its contents.
    page->setContainer(this);
    // A control is built and added to the stack once; later visits only raise it, with its edits
    // still in place.
    if (!page->getControl()) {
        page->createControl(m_pageStack);
        m_pageStack->addWidget(page->getControl());
    }
    m_pageStack->setCurrentWidget(page->getControl());
    m_currentPage = page;
    m_currentNode = node;
    rememberedId() = node->getId();
    if (m_tree) {
        // After a click the entry is already selected and nothing happens here. When code opened
        // the page, the selection follows it, with signals blocked so that treeSelectionChanged
        // does not run.
        for (auto it = m_nodes.constBegin(); it != m_nodes.constEnd(); ++it) {
            if (it.value() == node && !it.key()->isSelected()) {
                const QSignalBlocker block(m_tree);
                m_tree->setCurrentItem(it.key());
            }
        }
    }
    // Without these three calls the title, message and OK state of the previous page would stay.
    updateTitle();
    updateMessage();
    updateButtons();
    return true;
}

void PreferenceDialogBase::treeSelectionChanged()
{
    // An empty selection leaves the shown page as it is.
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return;
    PreferenceNode* node = m_nodes.value(selected.front());
    if (node == m_currentNode)
        return;
    if (!showPage(node)) {
        // The shown page refused to be left: the tree goes back to it.
        for (auto it = m_nodes.constBegin(); it != m_nodes.constEnd(); ++it) {
            if (it.value() == m_currentNode) {
                const QSignalBlocker block(m_tree);
                m_tree->setCurrentItem(it.key());
            }
        }
    }
}

// Only the shown page decides; without a page OK is enabled.
void PreferenceDialogBase::updateButtons()
{
    if (m_okButton)
        m_okButton->setEnabled(!m_currentPage || m_currentPage->isValid());
}

// An error takes precedence over the page's message, which returns once the error is empty.
void PreferenceDialogBase::updateMessage()
{
    if (!m_messageLabel)
        return;
    const QString error = m_currentPage ? m_currentPage->getErrorMessage() : QString();
    if (!error.isEmpty()) {
        m_messageLabel->setStyleSheet(QStringLiteral("color: #c00000;"));
        m_messageLabel->setText(error);
        return;
    }
    // Clears the red left by an earlier error.
    m_messageLabel->setStyleSheet(QString());
    m_messageLabel->setText(m_currentPage ? m_currentPage->getMessage() : QString());
}

void PreferenceDialogBase::updateTitle()
{
    if (m_titleLabel)
        m_titleLabel->setText(m_currentPage ? m_currentPage->getTitle() : QString());
}

// Nodes that were never shown have no page and are skipped. A refusal ends the loop with the
// dialog open and nothing saved here; pages earlier in the order have already run performOk and
// run it again on the next OK.
void PreferenceDialogBase::okPressed()
{
    for (PreferenceNode* node : m_manager->preOrder()) {
        if (node->getPage() && !node->getPage()->performOk())
            return;
    }
    handleSave();
    accept();
}

// Does nothing without a store or without unsaved changes.
void PreferenceDialogBase::handleSave()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PreferenceDialog"));
    if (!m_store || !m_store->needsSaving())
        return;
    try {
        // The program's own store is recognised by its address and written through
        // PreferenceStoreFile instead of directly.
        if (m_store == PreferenceStoreFile::getPreferenceStore()) {
            PreferenceStoreFile::save();
            return;
        }
    } catch (const std::exception&) {
        // No program store loaded: the dialog's own store is saved below.
    }
    // A store without a file name has nowhere to be written.
    if (m_store->fileName().isEmpty())
        return;
    try {
        m_store->save();
    } catch (const std::exception& failure) {
        // The failure is logged and not passed on, so okPressed still goes on to accept.
        LOG->errorWithCause(QStringLiteral("Cannot save the preferences"), failure);
    }
}
