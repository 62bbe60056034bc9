#!/usr/bin/python3
"""Prints what libwnck, the task-list library of the Xfce, MATE and GNOME
Flashback panels, makes of the windows on $DISPLAY: one JSON object a
window, bottom of the stack first.

A fresh process for each look, so that nothing libwnck cached earlier can
stand in for the window manager's present answer."""
import json

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Wnck", "3.0")
from gi.repository import Gdk, Wnck  # noqa: E402

Gdk.init([])
screen = Wnck.Screen.get_default()
screen.force_update()
windows = []
for window in screen.get_windows_stacked():
    transient = window.get_transient()
    windows.append({
        "xid": window.get_xid(),
        "name": window.get_name(),
        "pid": window.get_pid(),
        "in_tasklist": not window.is_skip_tasklist(),
        "in_pager": not window.is_skip_pager(),
        "transient_for": transient.get_xid() if transient else None,
        "active": window.is_active(),
    })
print(json.dumps(windows))
