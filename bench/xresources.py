"""What one process holds in the X server, from the server's X-Resource extension (libXRes).

xrestop names a client's process only when the client has a window with _NET_WM_PID, so a
program's second connection (a keystroke poster's own Display, say) shows up as unknown there.
The extension itself knows each local client's process (XResQueryClientIds, version 1.2), which
is what this reads."""
import ctypes

XRES_CLIENT_ID_PID_MASK = 1 << 1


class ClientIdSpec(ctypes.Structure):
    _fields_ = [("client", ctypes.c_ulong), ("mask", ctypes.c_uint)]


class ClientIdValue(ctypes.Structure):
    _fields_ = [("spec", ClientIdSpec), ("length", ctypes.c_long), ("value", ctypes.c_void_p)]


class ResourceType(ctypes.Structure):
    _fields_ = [("resource_type", ctypes.c_ulong), ("count", ctypes.c_uint)]


_x11 = ctypes.CDLL("libX11.so.6")
_xres = ctypes.CDLL("libXRes.so.1")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetAtomName.restype = ctypes.c_void_p
_x11.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xres.XResQueryClientIds.argtypes = [ctypes.c_void_p, ctypes.c_long,
                                     ctypes.POINTER(ClientIdSpec), ctypes.POINTER(ctypes.c_long),
                                     ctypes.POINTER(ctypes.POINTER(ClientIdValue))]
_xres.XResGetClientPid.argtypes = [ctypes.POINTER(ClientIdValue)]
_xres.XResClientIdsDestroy.argtypes = [ctypes.c_long, ctypes.POINTER(ClientIdValue)]
_xres.XResQueryClientResources.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.POINTER(ResourceType))]
_xres.XResQueryClientPixmapBytes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(ctypes.c_ulong)]


def held_by(display_name, pid):
    """(connections, {resource type: count}, pixmap bytes) over every X connection of `pid`."""
    display = _x11.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open display {display_name}")
    try:
        spec = ClientIdSpec(0, XRES_CLIENT_ID_PID_MASK)
        count = ctypes.c_long()
        ids = ctypes.POINTER(ClientIdValue)()
        # This call answers Success (0); the older ones below answer 1 for success.
        if _xres.XResQueryClientIds(display, 1, ctypes.byref(spec), ctypes.byref(count),
                                    ctypes.byref(ids)) != 0:
            raise RuntimeError("the X server has no X-Resource 1.2")
        clients = [ids[i].spec.client for i in range(count.value)
                   if _xres.XResGetClientPid(ctypes.byref(ids[i])) == pid]
        _xres.XResClientIdsDestroy(count, ids)

        resources = {}
        pixmap_bytes = 0
        for client in clients:
            types = ctypes.POINTER(ResourceType)()
            type_count = ctypes.c_int()
            if _xres.XResQueryClientResources(display, client, ctypes.byref(type_count),
                                              ctypes.byref(types)):
                for i in range(type_count.value):
                    name_pointer = _x11.XGetAtomName(display, types[i].resource_type)
                    name = ctypes.string_at(name_pointer).decode()
                    _x11.XFree(name_pointer)
                    resources[name] = resources.get(name, 0) + types[i].count
                _x11.XFree(types)
            size = ctypes.c_ulong()
            if _xres.XResQueryClientPixmapBytes(display, client, ctypes.byref(size)):
                pixmap_bytes += size.value
        return len(clients), resources, pixmap_bytes
    finally:
        _x11.XCloseDisplay(display)
