#include "addressparser/export/DatabaseMappingTableDialog.h"

#include "addressparser/export/FieldAutoMapper.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kSeparatorKey = QStringLiteral("USER_DEFINIED_FIELDS_SEPARATOR");

bool isUnmapped(const QString& value)
{
    return value.isEmpty() || value == kSeparatorKey;
}

// Text equality in which a null text only matches a null text.
bool containsText(const QStringList& list, const QString& text)
{
    for (const QString& entry : list) {
        if (entry.isNull() == text.isNull() && entry == text)
            return true;
    }
    return false;
}

void setListColors(QComboBox* list, const QColor& background, const QColor& foreground)
{
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, foreground);
    list->setPalette(palette);
    list->setAutoFillBackground(true);
}

QFont headingFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

// Delete in a row's list shows "no mapping"; the row follows on OK.
class MappingTableKeyListener : public QObject {
public:
    MappingTableKeyListener(QComboBox* list) : QObject(list), m_list(list) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            ListenerBase::guard([this]() { m_list->setCurrentIndex(0); });
            return true;
        }
        return false;
    }

private:
    QComboBox* m_list;
};

// The database field's name is shown, never typed over.
class DatabaseMappingVetoListener : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    }
};

// A click into a name field lands in the row's list.
class MappingFocusListener : public QObject {
public:
    MappingFocusListener(QLineEdit* field, QComboBox* list) : QObject(field), m_list(list) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            ListenerBase::guard([this]() { m_list->setFocus(Qt::OtherFocusReason); });
        return false;
    }

private:
    QComboBox* m_list;
};

} // namespace

DatabaseMappingTableDialog::DatabaseMappingTableDialog(QWidget* parent, const QString& description,
                                                       std::vector<AddressFieldHolder>* rows,
                                                       const QStringList* choiceKeys,
                                                       const QHash<QString, QString>& labels, const QString& windowTitle,
                                                       const QString& title, const QString& leftHeading,
                                                       const QString& rightHeading, std::optional<QStringList> mandatoryIds,
                                                       std::shared_ptr<FieldAutoMapper> mapper)
    : QDialog(parent)
    , m_rows(rows)
    , m_description(description)
    , m_labels(labels)
    , m_title(title)
    , m_leftHeading(leftHeading)
    , m_rightHeading(rightHeading)
    , m_mandatoryIds(std::move(mandatoryIds))
    , m_mapper(std::move(mapper))
{
    AssertUtil::isNotNull(rows, QStringLiteral("KeyValuePairs"));
    AssertUtil::isNotNull(choiceKeys, QStringLiteral("Mapping"));
    m_choiceKeys = *choiceKeys;
    for (const QString& key : m_choiceKeys) {
        const QString label = m_labels.value(key);
        m_labelToKey.insert(label, key);
        m_choiceLabels.append(label);
    }
    setModal(true);
    setWindowTitle(windowTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createDialogArea();
    createButtonsForButtonBar(layout);
    validateMandatoryFields();
}

void DatabaseMappingTableDialog::createDialogArea()
{
    auto* area = new QWidget(this);
    auto* areaLayout = new QVBoxLayout(area);
    static_cast<QVBoxLayout*>(layout())->addWidget(area, 1);
    if (m_rows->empty()) {
        m_noFields = new QLabel(AddressParserMessages::getString(QStringLiteral("DatabaseMappingTableDialog_No_database_fields_available")), area);
        areaLayout->addWidget(m_noFields);
        return;
    }
    for (const QString& label : m_choiceLabels) {
        if (label.isNull())
            throw IllegalArgumentException(QStringLiteral("Argument cannot be null: no text for a contact field"));
    }
    auto* scroll = new QScrollArea(area);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    areaLayout->addWidget(scroll, 1);

    auto* content = new QWidget(scroll);
    auto* grid = new QGridLayout(content);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* title = new QLabel(m_title, content);
    title->setFont(headingFont(title->font()));
    title->setAlignment(Qt::AlignHCenter);
    grid->addWidget(title, 0, 0, 1, 2);

    auto* description = new QLabel(m_description, content);
    QPalette grey = description->palette();
    grey.setColor(QPalette::WindowText, QColor(Qt::darkGray));
    description->setPalette(grey);
    QFont small = description->font();
    small.setItalic(true);
    description->setFont(small);
    description->setAlignment(Qt::AlignHCenter);
    grid->addWidget(description, 1, 0, 1, 2);

    // The error line: the error picture and the message in red.
    m_errorLine = new QWidget(content);
    auto* errorLayout = new QHBoxLayout(m_errorLine);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    auto* errorIcon = new QLabel(m_errorLine);
    errorIcon->setPixmap(UiHelper::getImage(QStringLiteral("icon_error.gif")));
    errorLayout->addWidget(errorIcon, 0, Qt::AlignTop);
    m_errorText = new QLabel(QStringLiteral(""), m_errorLine);
    QPalette red = m_errorText->palette();
    red.setColor(QPalette::WindowText, QColor(Qt::red));
    m_errorText->setPalette(red);
    errorLayout->addWidget(m_errorText, 1);
    grid->addWidget(m_errorLine, 2, 0, 1, 2);

    const int n = int(m_rows->size());
    m_lists.assign(size_t(n), nullptr);
    m_nameFields.assign(size_t(n), nullptr);
    auto newGroup = [this, content]() {
        auto* group = new QFrame(content);
        group->setFrameShape(QFrame::StyledPanel);
        new QGridLayout(group);
        m_groups.append(group);
        return group;
    };
    if (n > 4) {
        const int half = (n + 1) / 2;
        QFrame* left = newGroup();
        createMappingRows(left, 0, half);
        grid->addWidget(left, 3, 0);
        QFrame* right = newGroup();
        createMappingRows(right, half, n);
        grid->addWidget(right, 3, 1, Qt::AlignTop);
    } else {
        QFrame* group = newGroup();
        createMappingRows(group, 0, n);
        grid->addWidget(group, 3, 0, 1, 2);
    }
    grid->setRowStretch(4, 1);
    scroll->setWidget(content);
}

void DatabaseMappingTableDialog::createMappingRows(QFrame* group, int first, int end)
{
    if (first >= end)
        return;
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto heading = [group](const QString& text) {
        auto* label = new QLabel(text, group);
        label->setFont(headingFont(label->font()));
        label->setAlignment(Qt::AlignHCenter);
        return label;
    };
    grid->addWidget(heading(m_leftHeading), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("=>"), group), 0, 1);
    grid->addWidget(heading(m_rightHeading), 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    const int visible = int(0.8 * m_choiceLabels.size());
    for (int row = first; row < end; ++row) {
        AddressFieldHolder& holder = (*m_rows)[size_t(row)];
        auto* list = new QComboBox(group);
        list->addItems(m_choiceLabels);
        list->setMaxVisibleItems(visible > 5 ? visible : 5);
        const QString value = holder.getValue();
        if (!value.isNull() && m_labels.contains(value)) {
            list->setCurrentIndex(list->findText(m_labels.value(value), Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else {
            // A key the lists cannot show counts as no mapping.
            list->setCurrentIndex(0);
            if (!value.isNull())
                holder.setValue(QString());
        }
        // Only the user's choice (activated) moves the row's value.
        connect(list, &QComboBox::activated, this, [this, row]() { ListenerBase::guard([this, row]() { rowSelected(row); }); });
        list->installEventFilter(new MappingTableKeyListener(list));
        m_lists[size_t(row)] = list;
        m_listRows.insert(list, row);

        const int line = row - first + 1;
        grid->addWidget(list, line, 0);
        const bool required = m_mandatoryIds && containsText(*m_mandatoryIds, holder.getId());
        grid->addWidget(new QLabel(required ? QStringLiteral("* =>") : QStringLiteral("=>"), group), line, 1);

        auto* name = new QLineEdit(holder.getLabel(), group);
        name->setContextMenuPolicy(Qt::NoContextMenu);
        name->setAcceptDrops(false);
        name->installEventFilter(new MappingFocusListener(name, list));
        name->installEventFilter(new DatabaseMappingVetoListener(name));
        m_nameFields[size_t(row)] = name;
        grid->addWidget(name, line, 2);
    }
}

void DatabaseMappingTableDialog::createButtonsForButtonBar(QLayout* layout)
{
    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    m_automap = new QPushButton(AddressParserMessages::getString(QStringLiteral("DatabaseMappingTableDialog_Automap_Fields")), bar);
    m_clear = new QPushButton(AddressParserMessages::getString(QStringLiteral("DatabaseMappingTableDialog_Clear_Mapping")), bar);
    m_ok = new QPushButton(tr("OK"), bar);
    m_cancel = new QPushButton(tr("Cancel"), bar);
    for (QPushButton* b : {m_automap, m_clear, m_cancel})
        b->setAutoDefault(false);
    m_ok->setDefault(true);
    buttons->addWidget(m_automap);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addWidget(bar);
    connect(m_automap, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { autoMapFields(); }); });
    connect(m_clear, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { clearMapping(); }); });
    connect(m_ok, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { okPressed(); }); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (m_rows->empty()) {
        m_automap->setEnabled(false);
        m_clear->setEnabled(false);
    }
}

QComboBox* DatabaseMappingTableDialog::listOf(int row) const
{
    return row >= 0 && size_t(row) < m_lists.size() ? m_lists[size_t(row)] : nullptr;
}

QLineEdit* DatabaseMappingTableDialog::nameFieldOf(int row) const
{
    return row >= 0 && size_t(row) < m_nameFields.size() ? m_nameFields[size_t(row)] : nullptr;
}

void DatabaseMappingTableDialog::setErrorMessage(const QString& text)
{
    m_errorMessage = text;
    if (m_errorText) {
        m_errorText->setText(text.isNull() ? QStringLiteral("") : text);
        m_errorLine->setVisible(!text.isNull());
        m_errorLine->parentWidget()->updateGeometry();
        if (QLayout* l = m_errorLine->parentWidget()->layout())
            l->invalidate();
    }
    if (m_ok)
        m_ok->setEnabled(text.isNull());
}

QString DatabaseMappingTableDialog::listValue(int row) const
{
    const QComboBox* list = m_lists[size_t(row)];
    if (list->currentIndex() < 1)
        return QString();
    return m_labelToKey.value(list->currentText());
}

void DatabaseMappingTableDialog::rowSelected(int row)
{
    (*m_rows)[size_t(row)].setValue(listValue(row));
    validateMandatoryFields();
}

void DatabaseMappingTableDialog::clearMapping()
{
    for (QComboBox* list : m_lists)
        list->setCurrentIndex(0);
    validateMandatoryFields();
}

void DatabaseMappingTableDialog::autoMapFields()
{
    if (!m_lists.empty() && m_mapper) {
        QStringList names;
        for (const AddressFieldHolder& holder : *m_rows)
            names.append(holder.getLabel());
        const QStringList mappings = m_mapper->autoMap(names);
        for (int row = 0; row < int(m_lists.size()) && row < mappings.size(); ++row) {
            const QString key = mappings.at(row);
            if (key.isNull() || !m_labels.contains(key))
                continue;
            const int index = m_lists[size_t(row)]->findText(m_labels.value(key), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                m_lists[size_t(row)]->setCurrentIndex(index);
        }
    }
    validateMandatoryFields();
}

void DatabaseMappingTableDialog::validateMandatoryFields()
{
    validate([this](int row) { return (*m_rows)[size_t(row)].getValue(); });
}

void DatabaseMappingTableDialog::validate(const std::function<QString(int)>& valueOf)
{
    if (!m_mandatoryIds)
        return;
    QStringList missing;
    for (int row = 0; row < int(m_lists.size()); ++row) {
        QComboBox* list = m_lists[size_t(row)];
        setListColors(list, Qt::white, Qt::black);
        const AddressFieldHolder& holder = (*m_rows)[size_t(row)];
        if (!isUnmapped(valueOf(row)) || !containsText(*m_mandatoryIds, holder.getId()))
            continue;
        const QString shown = m_labels.contains(holder.getId()) ? m_labels.value(holder.getId()) : holder.getLabel();
        if (!shown.isNull())
            missing.append(shown);
        setListColors(list, Qt::red, Qt::yellow);
    }
    if (missing.isEmpty())
        setErrorMessage(QString());
    else
        setErrorMessage(MessageFormat::format(
            AddressParserMessages::getString(QStringLiteral("DatabaseMappingTableDialog_The_following_fields_are_mandantory_0_")),
            {missing.join(QStringLiteral(", "))}));
}

void DatabaseMappingTableDialog::okPressed()
{
    const QString separator = AddressParserMessages::getString(QStringLiteral("DatabaseMappingTableDialog_UserDefiniedFieldsSeparator"));
    std::vector<QString> values(m_lists.size());
    for (size_t row = 0; row < m_lists.size(); ++row) {
        const bool none = m_lists[row]->currentIndex() < 1 || m_lists[row]->currentText() == separator;
        values[row] = none ? QString() : m_labelToKey.value(m_lists[row]->currentText());
    }
    // What the lists show must pass before it is written: a list cleared by
    // Clear Mapping or Delete must not empty a required row.
    validate([&values](int row) { return values[size_t(row)]; });
    if (!isMappingValid())
        return;
    for (size_t row = 0; row < values.size(); ++row)
        (*m_rows)[row].setValue(values[row]);
    QDialog::accept();
}

void DatabaseMappingTableDialog::accept()
{
    okPressed();
}
