"""Gives the app's window the X keyboard focus: with no window manager on
the virtual display nobody else does."""

import ctypes
import ctypes.util

_x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                          ctypes.POINTER(ctypes.c_ulong),
                          ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                          ctypes.POINTER(ctypes.c_uint)]
_x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
_x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
_x.XFlush.argtypes = [ctypes.c_void_p]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x.XFree.argtypes = [ctypes.c_void_p]


def focus_window(display, title):
    """True when a top-level window of that title took the focus."""
    dpy = _x.XOpenDisplay(display.encode())
    if not dpy:
        return False
    try:
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not _x.XQueryTree(dpy, _x.XDefaultRootWindow(dpy), ctypes.byref(root),
                             ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return False
        found = None
        for i in range(count.value):
            name = ctypes.c_char_p()
            if _x.XFetchName(dpy, children[i], ctypes.byref(name)) and name.value:
                if name.value.decode("utf-8", "replace") == title:
                    found = children[i]
        if count.value:
            _x.XFree(children)
        if found is None:
            return False
        _x.XSetInputFocus(dpy, found, 2, 0)  # RevertToParent, CurrentTime
        _x.XFlush(dpy)
        return True
    finally:
        _x.XCloseDisplay(dpy)
