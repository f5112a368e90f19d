#include "ui/window/toolkit_start.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace punctavo {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The toolkit's messages while it starts: held back, so that a display that
// cannot be opened gives one line instead of the toolkit's several.
std::vector<HeldMessage> heldMessages;

// The toolkit's only fatal message while it starts is that no platform, and
// so no display, could be opened.
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayMessage, stderr);
        std::_Exit(kNoDisplayStatus);
    }
    heldMessages.push_back({type, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> startToolkit(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileStarting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    heldMessages.clear();
    return app;
}

}  // namespace punctavo
