#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <memory>

class ListenerBase;
class QLabel;

/// What the About box shows; assembled anew each time it opens.
struct AboutInfo {
    QString titleLine;
    QString versionLine;
    QPixmap image;
    QString productSite;
    QString agreementAddress;
};

/// The About box: the edition's picture beside the program's identity,
/// its notices and links to the site, the licence and the libraries.
class AboutDialog : public QDialog {
public:
    AboutDialog(QWidget* parent, const AboutInfo& info);
    /// Through the dialog answer seam ("about").
    int openModal();

    QString mainText() const;
    QLabel* imageLabel() const { return m_image; }

private:
    /// A link label showing `text` whose click runs `action`.
    QLabel* addLink(const QString& target, const QString& text, std::shared_ptr<ListenerBase> action, const char* name);

    AboutInfo m_info;
    QLabel* m_image = nullptr;
    QLabel* m_text = nullptr;
    QList<std::shared_ptr<ListenerBase>> m_links;
};
