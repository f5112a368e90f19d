from ._punctavo import Bitmap, Face, __doc__, __version__, bitmap, fonts, panel, render

__all__ = ["Bitmap", "Face", "bitmap", "fonts", "panel", "render"]
