#include "CBreadcrumbNavWidget.h"

#include "CFileStyle.h"
#include "CNavInfoManage.h"
#include "CToolButton.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>

namespace {

constexpr int LevelCount = 4;

QString levelButtonName(int level)
{
    return QStringLiteral("button_%1").arg(level);
}

QString separatorName(int level)
{
    return QStringLiteral("pixmap_%1").arg(level);
}

// The style file is taken byte for byte as Latin-1, and a zero byte ends it.
QString styleSheetText(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

} // namespace

CBreadcrumbNavWidget::CBreadcrumbNavWidget(bool createFlag, QWidget *parent)
    : QWidget(parent, Qt::WindowFlags()), m_createFlag(createFlag)
{
    initUi();
    loadStyleSheet();
}

CBreadcrumbNavWidget::~CBreadcrumbNavWidget()
{
    delete m_navInfoManage;
    m_navInfoManage = nullptr;
}

void CBreadcrumbNavWidget::setCurrentGraph(const QString &data, const QString &name)
{
    Q_UNUSED(data)
    Q_UNUSED(name)
}

void CBreadcrumbNavWidget::slotButtonClicked() { }

void CBreadcrumbNavWidget::initUi()
{
    // The model reads both configuration files before any child widget exists.
    m_navInfoManage = new CNavInfoManage(nullptr);

    auto *row = new QHBoxLayout(this);
    for (int level = 0; level < LevelCount; ++level) {
        auto *button = new CToolButton(this);
        button->setObjectName(levelButtonName(level));
        row->addWidget(button, 0, Qt::Alignment());

        button->setMenu(new QMenu(this));

        auto *separator = new QPushButton(this);
        separator->setObjectName(separatorName(level));
        separator->setEnabled(false);
        row->addWidget(separator, 0, Qt::Alignment());
    }
    row->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setLayout(row);
}

void CBreadcrumbNavWidget::loadStyleSheet()
{
    const QString path = QString::fromStdString(
            ovk_public::CFileStyle::getPathOfStyleFile("breadcrumbNav.qss", "product", "light"));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    if (!file.isOpen())
        return;
    setStyleSheet(styleSheetText(file.readAll()));
    file.close();
}
