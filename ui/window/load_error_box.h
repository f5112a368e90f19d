#pragma once
// The error box of a main window that cannot be loaded.
#include <QString>

namespace punctavo {

inline const QString kLoadErrorTitle = QStringLiteral("错误");
inline const QString kLoadErrorText =
    QStringLiteral("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");

// Shows the box, without owner, with the error icon and one OK button, and
// returns when the user has dismissed it.
void showLoadErrorBox();

}  // namespace punctavo
