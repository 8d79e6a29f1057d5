#include "ui/CloseKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

void closeOnCloseKeys(QWidget& window) {
    auto* close = new QAction(&window);
    close->setObjectName("closeAction");
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    QObject::connect(close, &QAction::triggered, &window, [&window] { window.close(); });
    window.addAction(close);
}
