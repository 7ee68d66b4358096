#ifndef KVK370_H
#define KVK370_H

/*
 * Global hot keys and the PRIMARY selection for X11 (XCB only, no toolkit).
 *
 * The program loads libkvk370.so at run time by absolute path, so the
 * library must not depend on anything but libxcb and the C library.
 *
 * Codes follow the Windows conventions the stored settings use:
 *   modifier: a combination of KVK_MOD_ALT (1), KVK_MOD_CONTROL (2),
 *             KVK_MOD_SHIFT (4), KVK_MOD_WIN (8 = Super/Mod4);
 *   key:      a Windows virtual-key code: F1..F12 = 0x70..0x7B, Space 0x20,
 *             Escape 0x1B, Tab 0x09, Return 0x0D, '0'..'9', 'A'..'Z'.
 *   hot-key id = (virtual-key code << 16) | modifier.
 *
 * Texts handed to callbacks are zero-terminated UTF-8 and valid only during
 * the call; a callback copies what it keeps. Callbacks are called on the
 * thread that runs the library function (startHotKey's caller for the data
 * callback) and must not let an exception or a longjmp out of them.
 * Every callback pointer may be NULL; each has a user pointer of its own,
 * handed back unchanged.
 */

#ifdef __cplusplus
extern "C" {
#endif

#define KVK_MOD_ALT 1
#define KVK_MOD_CONTROL 2
#define KVK_MOD_SHIFT 4
#define KVK_MOD_WIN 8

/* Return codes. */
#define KVK_OK 0
#define KVK_ERR_DISPLAY (-1)     /* no X display reachable, or the connection broke */
#define KVK_ERR_RUNNING (-2)     /* startHotKey while another startHotKey is blocked */
#define KVK_ERR_NOT_RUNNING (-3) /* stopHotKey with nothing to stop (harmless) */
#define KVK_ERR_ARGUMENT (-4)    /* invalid arguments (negative count, missing arrays) */
#define KVK_ERR_SYSTEM (-5)      /* the wake-up descriptor could not be made */

/* Defaults used for a timing argument of 0 (or below). */
#define KVK_DEFAULT_CHANGE_WINDOW_MS 500 /* wait for the selection owner's first answer */
#define KVK_DEFAULT_COPY_DATA_MS 1000    /* whole transfer, incremental ones included */
#define KVK_MAX_WAIT_MS 10000            /* larger timing values are cut to this */
/* Selections longer than this are cut (at a character boundary). */
#define KVK_MAX_SELECTION_BYTES (1024 * 1024)

typedef void (*kvk_data_callback)(void* user, int id, const char* text);
typedef void (*kvk_result_callback)(void* user, int code, const char* text);
typedef void (*kvk_trace_callback)(void* user, const char* text);

#if defined(__GNUC__)
#define KVK_API __attribute__((visibility("default")))
#else
#define KVK_API
#endif

/*
 * Grabs the count hot keys on the root window (also under NumLock and
 * CapsLock) and blocks until stopHotKey. On each press it reads the PRIMARY
 * selection (UTF8_STRING, else STRING) and calls data(dataUser, id, text);
 * no owner, a refusal or a timeout give the empty text. A key another
 * program owns is reported through trace and skipped; the others stay.
 * changeWindowMs / copyDataMs bound the selection wait (0 = default); they
 * also become the limits of later copyActiveWindowSelection calls (a call
 * refused with KVK_ERR_RUNNING leaves them alone).
 * Returns KVK_OK after stopHotKey, with the keys already released on the
 * server, else an error code (reported through trace as well). Only one call
 * blocks at a time per process.
 */
KVK_API int startHotKey(kvk_data_callback data, void* dataUser,
                        kvk_trace_callback trace, void* traceUser,
                        int count, const char* const* applications,
                        const int* modifiers, const int* virtualKeys,
                        int changeWindowMs, int copyDataMs);

/*
 * Wakes the blocked startHotKey, which then ungrabs its keys and returns.
 * Does not wait for it. KVK_ERR_NOT_RUNNING when nothing is blocked.
 */
KVK_API int stopHotKey(kvk_trace_callback trace, void* traceUser);

/* The id of the hot key pressed last; 0 before the first press. */
KVK_API int getHotKeyID(void);

/*
 * Reads the PRIMARY selection (the text selected last in any window) and
 * calls result(resultUser, code, text) once before returning: code 0 with
 * the text, or 1 with the empty text when there is no selection or it could
 * not be read in time. flag is reserved (callers pass 1). No key strokes are
 * sent to any window. Returns KVK_OK, or KVK_ERR_DISPLAY without calling
 * result.
 */
KVK_API int copyActiveWindowSelection(kvk_result_callback result, void* resultUser,
                                      kvk_trace_callback trace, void* traceUser,
                                      int flag);

#ifdef __cplusplus
}
#endif

#endif
