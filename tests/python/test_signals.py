"""A signal's handler runs while a long drawing goes on, at each piece of its
art and each block it draws, so that Ctrl-C stops it there."""
import signal
import sys
import threading

import pytest

import punctavo

# A line turned to run down the page, each character 1024 pixels below the
# last: art of a hundred pieces and more.
LONG = "Hello, a text of more than 32 bytes"
LONG_OPTIONS = {"width": 1000000, "size": 100, "angle": 900, "spacing": 1024}
# Thousands of lines, a block each, whose art is made whole before any of it is handed over.
MANY_LINES = "dot matrix\n" * 5000

DRAWINGS = {
    "render in pieces": lambda: punctavo.render(LONG, **LONG_OPTIONS),
    "bitmap": lambda: punctavo.bitmap(MANY_LINES * 4),
    "render svg": lambda: punctavo.render(MANY_LINES, format="svg"),
}


@pytest.mark.parametrize("draw", DRAWINGS.values(), ids=DRAWINGS.keys())
def test_signal_handlers_run_during_a_drawing(draw):
    handled = [threading.Event(), threading.Event()]
    calls = []

    def handler(signum, frame):
        handled[len(calls)].set()
        calls.append(signum)

    # The helper runs only while the drawing has let go of the GIL (the main thread
    # keeps it until then, its switch interval far away); its second signal
    # waits until the first has been handled.
    ready = threading.Event()
    main = threading.main_thread().ident

    def send_two():
        ready.wait()
        signal.pthread_kill(main, signal.SIGUSR1)
        handled[0].wait(60)
        signal.pthread_kill(main, signal.SIGUSR1)

    helper = threading.Thread(target=send_two)
    previous = signal.signal(signal.SIGUSR1, handler)
    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        helper.start()
        ready.set()
        draw()
        during = len(calls)
        helper.join()
        handled[1].wait(60)
    finally:
        sys.setswitchinterval(interval)
        signal.signal(signal.SIGUSR1, previous)
    # Both handled before the drawing returned; without handlers run during it, only the first, as it returns.
    assert during == 2
