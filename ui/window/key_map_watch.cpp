#include "ui/window/key_map_watch.h"

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace punctavo {
namespace {

KeyMapWatch* currentWatch = nullptr;

// How many characters a key keeps noted at the most: more than a program
// types ahead of a window that has not read them yet is not kept.
constexpr std::size_t kMostNoted = 256;

// The character of a key map's symbol: a Latin-1 character, or any character
// by its code (what a program typing an arbitrary character maps); other
// symbols give none.
QString characterOf(xcb_keysym_t symbol) {
    constexpr xcb_keysym_t kUnicodeSymbols = 0x01000000;
    if ((symbol >= 0x20 && symbol <= 0x7e) || (symbol >= 0xa0 && symbol <= 0xff))
        return QString(QChar(static_cast<char16_t>(symbol)));
    if ((symbol & 0xff000000) == kUnicodeSymbols && (symbol & 0x00ffffff) <= 0x10ffff) {
        const char32_t code = symbol & 0x00ffffff;
        return QString::fromUcs4(&code, 1);
    }
    return {};
}

// The first symbol `keycode` has now in the server's key map, or 0.
xcb_keysym_t symbolOf(xcb_connection_t* connection, xcb_keycode_t keycode) {
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, keycode, 1), nullptr);
    if (!reply) return 0;
    const xcb_keysym_t symbol =
        xcb_get_keyboard_mapping_keysyms_length(reply) > 0 ? xcb_get_keyboard_mapping_keysyms(reply)[0] : 0;
    free(reply);
    return symbol;
}

}  // namespace

KeyMapWatch::KeyMapWatch() {
    if (pipe(stopPipe_) != 0) return;
    thread_ = std::thread([this, stopFd = stopPipe_[0]] { watch(stopFd); });
    currentWatch = this;
    qApp->installEventFilter(this);
}

KeyMapWatch::~KeyMapWatch() {
    if (currentWatch == this) currentWatch = nullptr;
    if (!thread_.joinable()) return;
    const char stop = 0;
    if (write(stopPipe_[1], &stop, 1) == 1) thread_.join();
    else thread_.detach();
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

void KeyMapWatch::watch(int stopFd) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // Every client hears of every change of the key map.
    pollfd fds[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {stopFd, POLLIN, 0}};
    while (!xcb_connection_has_error(connection) && poll(fds, 2, -1) >= 0 && !(fds[1].revents & POLLIN)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* change = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
            // One key mapped on its own: a character typed that no key has.
            if ((event->response_type & 0x7f) == XCB_MAPPING_NOTIFY && change->request == XCB_MAPPING_KEYBOARD &&
                change->count == 1) {
                const QString character = characterOf(symbolOf(connection, change->first_keycode));
                if (!character.isEmpty()) {
                    const std::lock_guard lock(mutex_);
                    std::deque<QString>& noted = noted_[change->first_keycode];
                    if (noted.size() < kMostNoted) noted.push_back(character);
                }
            }
            free(event);
        }
    }
    xcb_disconnect(connection);
}

QString KeyMapWatch::takeNoted(quint32 keycode) {
    const std::lock_guard lock(mutex_);
    const auto found = noted_.find(keycode);
    if (found == noted_.end() || found->second.empty()) return {};
    QString character = std::move(found->second.front());
    found->second.pop_front();
    return character;
}

std::unique_ptr<QKeyEvent> KeyMapWatch::withItsCharacter(const QKeyEvent& key) {
    std::unique_ptr<QKeyEvent> copy(key.clone());
    if (key.type() != QEvent::KeyPress || !currentWatch) return copy;
    const QString noted = currentWatch->takeNoted(key.nativeScanCode());
    // A key the map still gave its meaning keeps it; what was noted for it is spent.
    if (noted.isEmpty() || key.nativeVirtualKey() != 0 || !key.text().isEmpty()) return copy;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, static_cast<int>(QChar::toUpper(noted.toUcs4().front())),
                                       key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                                       key.nativeModifiers(), noted, key.isAutoRepeat(), key.count(), key.device());
}

bool KeyMapWatch::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches its toolkit window first, and only once.
    if (resending_ || event->type() != QEvent::KeyPress || !qobject_cast<QWindow*>(watched)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::unique_ptr<QKeyEvent> kept = withItsCharacter(key);
    if (kept->text() == key.text()) return false;
    resending_ = true;
    QCoreApplication::sendEvent(watched, kept.get());
    resending_ = false;
    return true;
}

}  // namespace punctavo
