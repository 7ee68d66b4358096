#include "PreferencesDialog.h"

#include "PreferenceDialogOwner.h"
#include "util/AssertUtil.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QMutex g_lastMutex;
QString g_lastSelected;

const PreferenceNode* findIn(const QList<PreferenceNode>& nodes, const QString& id)
{
    for (const PreferenceNode& node : nodes) {
        if (const PreferenceNode* child = findIn(node.children, id))
            return child;
        if (node.id == id)
            return &node;
    }
    return nullptr;
}
} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parentShell, QList<PreferenceNode> tree, PreferenceDialogOwner* owner)
    : QDialog(parentShell), m_nodes(std::move(tree)), m_owner(owner)
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowIcon(QIcon(UiHelper::getImage(QStringLiteral("preferences.gif"))));
}

PreferencesDialog::~PreferencesDialog() = default;

QString PreferencesDialog::lastSelectedNode()
{
    QMutexLocker lock(&g_lastMutex);
    return g_lastSelected;
}

void PreferencesDialog::setLastSelectedNode(const QString& nodeId)
{
    QMutexLocker lock(&g_lastMutex);
    g_lastSelected = nodeId;
}

const PreferenceNode* PreferencesDialog::findNodeMatching(const QString& id) const
{
    if (id.isNull())
        return nullptr;
    return findIn(m_nodes, id);
}

QTreeWidgetItem* PreferencesDialog::addItems(QTreeWidgetItem* parent, const PreferenceNode& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, node.label);
    item->setData(0, Qt::UserRole, node.id);
    m_items.insert(node.id, item);
    for (const PreferenceNode& child : node.children)
        addItems(item, child);
    return item;
}

QWidget* PreferencesDialog::pageFor(const PreferenceNode& node)
{
    if (QWidget* made = m_madePages.value(node.id))
        return made;
    // The page of a node is made the first time the node is shown.
    auto* page = new QWidget(m_pages);
    page->setObjectName(node.pageType);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(node.label, page);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addStretch(1);
    m_pages->addWidget(page);
    m_madePages.insert(node.id, page);
    return page;
}

bool PreferencesDialog::showPage(const PreferenceNode* node)
{
    if (!node || !m_pages || !findNodeMatching(node->id))
        return false;
    m_pages->setCurrentWidget(pageFor(*node));
    m_currentId = node->id;
    setLastSelectedNode(node->id);
    if (QTreeWidgetItem* item = m_items.value(node->id); item && m_tree->currentItem() != item)
        m_tree->setCurrentItem(item);
    return true;
}

QWidget* PreferencesDialog::getCurrentPage() const
{
    return m_currentId.isNull() || !m_pages ? nullptr : m_pages->currentWidget();
}

void PreferencesDialog::createWindow()
{
    if (m_created)
        return;
    m_created = true;
    setWindowTitle(AddressParserMessages::getString(QStringLiteral("Preferences")));
    setMinimumSize(400, 400);
    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("preferenceTree"));
    m_tree->header()->hide();
    m_pages = new QStackedWidget(split);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    for (const PreferenceNode& node : std::as_const(m_nodes))
        addItems(nullptr, node);
    m_tree->expandAll();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        ListenerBase::guard([this, item]() {
            if (item)
                showPage(findNodeMatching(item->data(0, Qt::UserRole).toString()));
        });
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() { ListenerBase::guard([this]() { okPressed(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 480);

    const PreferenceNode* start = findNodeMatching(lastSelectedNode());
    if (!start && !m_nodes.isEmpty())
        start = &m_nodes.first();
    showPage(start);
}

void PreferencesDialog::okPressed()
{
    m_okDone = true;
    // The pages write nothing yet; the main view still shows the settings
    // anew, as it does after every OK.
    if (m_owner)
        m_owner->refreshSettings(lastSelectedNode());
    accept();
}

int PreferencesDialog::openModal()
{
    createWindow();
    QPointer<PreferencesDialog> self(this);
    const int result = DialogAnswerSeam::exec(
        *this, DialogRequest{QStringLiteral("preferences"), windowTitle(), m_currentId, QString()});
    if (!self)
        return QDialog::Rejected; // gone with its parent while it was open
    // An answered dialog (tests) runs the same OK steps as the button.
    if (result == QDialog::Accepted && !m_okDone)
        okPressed();
    return result;
}
