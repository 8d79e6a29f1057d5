#include "picker/PickerPanel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "platform/Platform.h"
#include "ui/EmojiFont.h"
#include "ui/Frame.h"
#include "ui/KeyEventTranslation.h"
#include "ui/SystemColors.h"
#include "ui/WindowLook.h"

namespace {

constexpr int placementLift = 30;  // the panel sits this far above the screen's centre

}  // namespace

PickerPanel::PickerPanel(PickerController::Catalogue catalogue)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(panelWidth, panelHeight);
    // No window of ours but the notice has the program's bare name as its title: where the
    // compositor places windows (sway), it is how the picker is told apart to float at the
    // pointer.
    setWindowTitle(QStringLiteral("Zembril"));
    platform::workspace().floatAtPointer(windowTitle().toStdString());

    auto* tint = new DynamicColorView(SystemColor::windowBackground, 0.95, this);
    tint->setObjectName("background");
    place(*tint, Frame{0, 0, panelWidth, panelHeight});
    dynamicColorViews_.push_back(tint);

    queryLabel_ = makeLabel(QString(), 20, Qt::AlignLeft | Qt::AlignVCenter);
    queryLabel_->setObjectName("queryLabel");
    place(*queryLabel_, Frame{24, 596, 672, 28});

    auto* topSeparator = new DynamicColorView(SystemColor::separator, std::nullopt, this);
    topSeparator->setObjectName("topSeparator");
    place(*topSeparator, Frame{0, 580, panelWidth, 1});
    dynamicColorViews_.push_back(topSeparator);

    collectionView_ = new EmojiGridView(
        {[this]() -> const std::vector<GridSection>& {
             static const std::vector<GridSection> none;
             return controller_ ? controller_->sections() : none;
         },
         [this] { return controller_ ? controller_->selectedIndexPath() : std::nullopt; }},
        this);
    collectionView_->setObjectName("collectionView");
    place(*collectionView_, Frame{0, 32, panelWidth, 548});
    collectionView_->onItemClick = [this](IndexPath indexPath) {
        controller_->handleClick(indexPath);
    };

    emptyStateLabel_ = makeLabel(tr("No results found"), 14, Qt::AlignCenter);
    emptyStateLabel_->setObjectName("emptyStateLabel");
    place(*emptyStateLabel_, Frame{0, 296, panelWidth, 20});
    emptyStateLabel_->hide();

    noCatalogueLabel_ =
        makeLabel(tr("The list of emoji could not be read.\nReinstalling Zembril restores it; "
                     "Zembril's log says what went wrong."),
                  14, Qt::AlignCenter);
    noCatalogueLabel_->setObjectName("noCatalogueLabel");
    noCatalogueLabel_->setWordWrap(true);
    place(*noCatalogueLabel_, Frame{60, 276, 600, 60});
    noCatalogueLabel_->hide();

    auto* bottomSeparator = new DynamicColorView(SystemColor::separator, std::nullopt, this);
    bottomSeparator->setObjectName("bottomSeparator");
    place(*bottomSeparator, Frame{0, 32, panelWidth, 1});
    dynamicColorViews_.push_back(bottomSeparator);

    footerNameLabel_ = makeLabel(QString(), 11, Qt::AlignLeft | Qt::AlignVCenter);
    footerNameLabel_->setObjectName("footerNameLabel");
    place(*footerNameLabel_, Frame{20, 8, 340, 16});
    footerHintLabel_ =
        makeLabel(tr("↩ Paste   Ctrl+C Copy"), 11, Qt::AlignRight | Qt::AlignVCenter);
    footerHintLabel_->setObjectName("footerHintLabel");
    place(*footerHintLabel_, Frame{360, 8, 340, 16});

    applyLabelColors();
    followScreenChanges();
    PickerView& view = *this;
    controller_ = std::make_unique<PickerController>(view, std::move(catalogue));
}

PickerPanel::~PickerPanel() = default;

QLabel* PickerPanel::makeLabel(const QString& text, int pixelSize, Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

void PickerPanel::applyLabelColors() {
    const QColor secondary = systemColor(SystemColor::secondaryLabel, palette());
    for (QLabel* label :
         {queryLabel_, footerNameLabel_, footerHintLabel_, emptyStateLabel_, noCatalogueLabel_}) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, secondary);
        label->setPalette(colors);
    }
}

void PickerPanel::followScreenChanges() {
    for (QScreen* screen : QGuiApplication::screens()) {
        followChangesOf(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        followChangesOf(screen);
        if (isVisible()) {
            centerOnActiveScreen();
        }
    });
    // A screen unplugged or switched off may take the open panel with it.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        if (isVisible()) {
            centerOnActiveScreen();
        }
    });
}

void PickerPanel::followChangesOf(QScreen* screen) {
    // A new resolution, or a panel of the desktop moved, may leave the open panel off the part
    // of the screen that windows may use.
    connect(screen, &QScreen::availableGeometryChanged, this, [this] {
        if (isVisible()) {
            centerOnActiveScreen();
        }
    });
}

void PickerPanel::prepare() {
    controller_->prepare();
    // The native window, made now rather than by the first showing.
    winId();
}

void PickerPanel::keyPressEvent(QKeyEvent* event) {
    if (!controller_->keyDown(keyEventFrom(*event))) {
        QWidget::keyPressEvent(event);
    }
}

void PickerPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        controller_->windowDeactivated();
    } else if (event->type() == QEvent::PaletteChange) {
        refreshColors();
    }
}

void PickerPanel::mousePressEvent(QMouseEvent* event) {
    // Cells and the scroll bar keep their presses; every other press lands on the background.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!moveByBackground(*this, *event)) {
        // No window manager moves windows on request here (or there is no real screen): the
        // panel follows the pointer itself until the button is let go.
        dragOffset_ = event->globalPosition().toPoint() - pos();
    }
}

void PickerPanel::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_) {
        move(event->globalPosition().toPoint() - *dragOffset_);
    }
}

void PickerPanel::mouseReleaseEvent(QMouseEvent*) {
    dragOffset_.reset();
}

void PickerPanel::setQueryText(const std::string& text, const std::string& emoji) {
    const QString line = QString::fromStdString(text);
    const QString glyph = QString::fromStdString(emoji);
    const qsizetype at = glyph.isEmpty() ? -1 : line.indexOf(glyph);
    if (at < 0) {
        queryLabel_->setTextFormat(Qt::PlainText);
        queryLabel_->setText(line);
        return;
    }
    // The text font has plain glyphs of its own for some emoji (☝, ✌) that would stand in for
    // the colour ones.
    queryLabel_->setTextFormat(Qt::RichText);
    queryLabel_->setText(
        line.left(at).toHtmlEscaped() +
        QStringLiteral("<span style=\"font-family:'%1'\">%2</span>")
            .arg(emojiFont(queryLabel_->font().pixelSize()).family(), glyph.toHtmlEscaped()) +
        line.mid(at + glyph.size()).toHtmlEscaped());
}

void PickerPanel::setFooterName(const std::string& name) {
    footerNameLabel_->setText(footerNameLabel_->fontMetrics().elidedText(
        QString::fromStdString(name), Qt::ElideRight, footerNameLabel_->width()));
}

void PickerPanel::reloadGridAndScrollToTop() {
    collectionView_->reloadData();
}

void PickerPanel::setEmptyState(EmptyState state) {
    emptyStateLabel_->setVisible(state == EmptyState::noResults);
    noCatalogueLabel_->setVisible(state == EmptyState::noCatalogue);
}

void PickerPanel::setCellChosen(IndexPath indexPath, bool chosen) {
    if (EmojiCollectionViewItem* item = collectionView_->itemAt(indexPath)) {
        item->isChosen = chosen;
        item->updateBorder();
    }
}

void PickerPanel::scrollCellIntoView(IndexPath indexPath) {
    collectionView_->scrollRectToVisible(collectionView_->layout().cellFrame(indexPath));
}

int PickerPanel::rowsInView() const {
    return collectionView_->rowsInView();
}

void PickerPanel::centerOnActiveScreen() {
    const QScreen* screen = screenUnderPointer();
    if (screen == nullptr) {
        return;
    }
    const QRect visible = screen->availableGeometry();
    // On a screen too small for it, the query line and the left edge stay in view.
    move(std::max(visible.left(), visible.left() + visible.width() / 2 - panelWidth / 2),
         std::max(visible.top(),
                  visible.top() + visible.height() / 2 - panelHeight / 2 - placementLift));
}

void PickerPanel::refreshColors() {
    for (DynamicColorView* view : dynamicColorViews_) {
        view->refreshColor();
    }
    applyLabelColors();
}

void PickerPanel::showAndTakeKeyboard() {
    platform::workspace().leaveFullscreenForPanel();
    keepOnAllDesktops(*this);
    bringToFront(*this);
}

void PickerPanel::hideWindow() {
    hide();
    platform::workspace().restoreFullscreen();
}
