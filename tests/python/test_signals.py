"""A signal's handler runs while a long drawing goes on, at each piece of its
art, so that Ctrl-C stops it there."""
import signal
import sys
import threading

import punctavo

# A line turned to run down the page, each character 1024 pixels below the
# last: art of a hundred pieces and more.
LONG = "Hello, a text of more than 32 bytes"
LONG_OPTIONS = {"width": 1000000, "size": 100, "angle": 900, "spacing": 1024}


def test_signal_handlers_run_during_render():
    handled = [threading.Event(), threading.Event()]
    calls = []

    def handler(signum, frame):
        handled[len(calls)].set()
        calls.append(signum)

    # The helper runs only while render has let go of the GIL (the main thread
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
        punctavo.render(LONG, **LONG_OPTIONS)
        during = len(calls)
        helper.join()
        handled[1].wait(60)
    finally:
        sys.setswitchinterval(interval)
        signal.signal(signal.SIGUSR1, previous)
    # Both handled before render returned; without handlers run during it, only the first, as it returns.
    assert during == 2
