"""The exceptions the library's failures raise, each with the library's status."""
import enum

from ._punctavo import status_names

Status = enum.IntEnum("Status", [(name, number) for number, name in enumerate(status_names())])
Status.__doc__ = "The library's punctavo_status."


class Error(Exception):
    """A call of the library failed; `status` says how, the message says why.

    Made without a status, an error has the first status of its kind
    (UNKNOWN_FACE for FontNotFound, OUT_OF_RANGE for OptionError, ...), and
    Error itself SYSTEM, the library's status for a failure it names no
    other way."""

    def __init__(self, message: str, status=None):
        super().__init__(message)
        if status is None:
            status = next((_DEFAULTS[kind] for kind in type(self).__mro__ if kind in _DEFAULTS), Status.SYSTEM)
        self.status = status


class FontNotFound(Error, LookupError):
    """No installed face has that name."""


class OptionError(Error, ValueError):
    """An option's value is refused, or options that do not go together."""


class FontFileError(Error, ValueError):
    """A font file that cannot be read or holds no font."""


class TextTooLarge(Error, ValueError):
    """The text is too large to draw."""


class OptionTypeError(Error, TypeError):
    """A number for an option that takes a text, a colour or a choice of names."""


class OutOfMemory(Error, MemoryError):
    """The library ran out of memory."""


class FontSystemError(Error, RuntimeError):
    """Fontconfig or FreeType could not be set up, or no face opens at all."""


_KINDS = {
    Status.UNKNOWN_FACE: FontNotFound,
    Status.OUT_OF_RANGE: OptionError,
    Status.UNKNOWN_NAME: OptionError,
    Status.CONFLICT: OptionError,
    Status.WRONG_TYPE: OptionTypeError,
    Status.FONT_FILE: FontFileError,
    Status.TOO_LARGE: TextTooLarge,
    Status.OUT_OF_MEMORY: OutOfMemory,
    Status.SYSTEM: FontSystemError,
    Status.NO_FACE: FontSystemError,
}
# Each kind's first status, its status when made without one.
_DEFAULTS = {kind: status for status, kind in reversed(_KINDS.items())}


def error_of(status: int, message: str) -> Error:
    """The exception for a failure of the library."""
    try:
        status = Status(status)
    except ValueError:
        pass  # a status newer than this module: the number stays
    return _KINDS.get(status, Error)(message, status)


# Shown as the package's own names in tracebacks.
for _kind in (Status, Error, FontNotFound, OptionError, OptionTypeError, FontFileError, TextTooLarge, OutOfMemory,
              FontSystemError):
    _kind.__module__ = "punctavo"
del _kind
