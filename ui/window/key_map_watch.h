#pragma once
// Keys that meant a character only for a moment. A program that types a
// character no key of the keyboard has (xdotool type) maps it to a spare key
// on its own, sends the key and maps the key back at once; a window busy
// drawing reads the key only after that, when the key means nothing. A
// thread of its own, on its own connection to the X server, sees each such
// change of the key map as it happens and notes the character, so that the
// key is given it when the window reads it.
#include <QObject>
#include <QString>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class QKeyEvent;

namespace punctavo {

class KeyMapWatch : public QObject {
public:
    // Watches from now on, for as long as the watch lives; without an X
    // server it notes nothing.
    KeyMapWatch();
    ~KeyMapWatch() override;

    // A copy of `key` with the character noted for its key when the key map
    // gave the key none by the time it was read; a plain copy otherwise.
    // Every key press read must pass here once, so that what is noted stays
    // in step with the presses.
    static std::unique_ptr<QKeyEvent> withItsCharacter(const QKeyEvent& key);

protected:
    // Gives a key press read outside a draw its character the same way.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(int stopFd);
    // The character noted for `keycode` that a press has not taken yet, if any.
    QString takeNoted(quint32 keycode);

    std::mutex mutex_;
    std::map<quint32, std::deque<QString>> noted_;  // by keycode, oldest first
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;
    bool resending_ = false;
};

}  // namespace punctavo
