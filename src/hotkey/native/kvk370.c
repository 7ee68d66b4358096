#define _GNU_SOURCE
#include "kvk370.h"

#include <xcb/xcb.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Keysyms used here (values of the X protocol's keysym tables). */
#define KS_SPACE 0x0020u
#define KS_TAB 0xff09u
#define KS_RETURN 0xff0du
#define KS_ESCAPE 0xff1bu
#define KS_F1 0xffbeu
#define KS_NUM_LOCK 0xff7fu
#define KS_SUPER_L 0xffebu
#define KS_SUPER_R 0xffecu
#define KS_ALT_L 0xffe9u
#define KS_ALT_R 0xffeau

#define XA_PRIMARY_ATOM 1u
#define XA_STRING_ATOM 31u
#define BAD_ACCESS 10

/* ---------------------------------------------------------------- tracing */

typedef struct {
    kvk_trace_callback fn;
    void* user;
} Tracer;

static void trace(const Tracer* t, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
static void trace(const Tracer* t, const char* fmt, ...)
{
    if (!t || !t->fn)
        return;
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    t->fn(t->user, buf);
}

static int64_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

static int effective_ms(int value, int fallback)
{
    if (value <= 0)
        return fallback;
    return value > KVK_MAX_WAIT_MS ? KVK_MAX_WAIT_MS : value;
}

/* ------------------------------------------------------------ shared state */

/* One blocked startHotKey per process: stopHotKey must know whom to wake. */
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
static int g_running = 0;
static int g_wakeWrite = -1;
static atomic_int g_lastId = 0;
static atomic_int g_changeWindowMs = 0;
static atomic_int g_copyDataMs = 0;

/* ------------------------------------------------------------- connection */

typedef struct {
    xcb_connection_t* c;
    xcb_window_t root;
    xcb_window_t win; /* requestor window of selection transfers */
    xcb_atom_t utf8;
    xcb_atom_t incr;
    xcb_atom_t prop;
    xcb_atom_t pendingTarget; /* the conversion asked for last */
    xcb_timestamp_t pendingTime; /* and the time it was asked for */
    int wakeFd; /* -1: nothing can interrupt a wait */
    const Tracer* tracer;
} Conn;

static xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

static int conn_open(Conn* k, const Tracer* tracer, const char* op)
{
    memset(k, 0, sizeof *k);
    k->wakeFd = -1;
    k->tracer = tracer;
    int screenNo = 0;
    k->c = xcb_connect(NULL, &screenNo);
    if (!k->c || xcb_connection_has_error(k->c)) {
        const char* d = getenv("DISPLAY");
        trace(tracer, "%s() cannot open the X display \"%s\"", op, d ? d : "");
        if (k->c)
            xcb_disconnect(k->c);
        k->c = NULL;
        return 0;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(k->c));
    for (int i = 0; i < screenNo && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        trace(tracer, "%s() the X display has no screen %d", op, screenNo);
        xcb_disconnect(k->c);
        k->c = NULL;
        return 0;
    }
    k->root = it.data->root;
    k->utf8 = intern(k->c, "UTF8_STRING");
    k->incr = intern(k->c, "INCR");
    k->prop = intern(k->c, "KVK370_SELECTION");
    k->win = xcb_generate_id(k->c);
    uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(k->c, 0, k->win, k->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(k->c);
    if (xcb_connection_has_error(k->c) || k->prop == XCB_ATOM_NONE) {
        trace(tracer, "%s() the X connection failed while setting up", op);
        xcb_disconnect(k->c);
        k->c = NULL;
        return 0;
    }
    return 1;
}

static void conn_close(Conn* k)
{
    if (k->c) {
        xcb_destroy_window(k->c, k->win);
        xcb_flush(k->c);
        xcb_disconnect(k->c);
        k->c = NULL;
    }
}

/* ---------------------------------------------------------- event waiting */

enum { WAIT_OK = 0, WAIT_TIMEOUT, WAIT_STOP, WAIT_BROKEN };

typedef int (*EventMatch)(const Conn* k, const xcb_generic_event_t* ev);

/* Waits for the first event that match accepts; others are dropped (key
 * presses during a transfer would only start another copy of the same text). */
static xcb_generic_event_t* wait_for(const Conn* k, int64_t deadline, EventMatch match, int* status)
{
    for (;;) {
        xcb_generic_event_t* ev;
        while ((ev = xcb_poll_for_event(k->c)) != NULL) {
            if (match(k, ev)) {
                *status = WAIT_OK;
                return ev;
            }
            free(ev);
        }
        if (xcb_connection_has_error(k->c)) {
            *status = WAIT_BROKEN;
            return NULL;
        }
        int64_t left = deadline - now_ms();
        if (left <= 0) {
            *status = WAIT_TIMEOUT;
            return NULL;
        }
        struct pollfd p[2] = {{xcb_get_file_descriptor(k->c), POLLIN, 0}, {k->wakeFd, POLLIN, 0}};
        int n = poll(p, k->wakeFd >= 0 ? 2 : 1, (int)left);
        if (n < 0 && errno != EINTR) {
            *status = WAIT_BROKEN;
            return NULL;
        }
        if (k->wakeFd >= 0 && (p[1].revents & (POLLIN | POLLHUP))) {
            *status = WAIT_STOP;
            return NULL;
        }
    }
}

static int is_selection_notify(const Conn* k, const xcb_generic_event_t* ev)
{
    if ((ev->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return 0;
    const xcb_selection_notify_event_t* s = (const xcb_selection_notify_event_t*)ev;
    /* A late answer to an earlier, timed-out request must not be taken for
     * the current one: it may be for the other target or, after an earlier
     * key press, carry that press's time (owners echo the request's time). */
    if (s->requestor != k->win || s->selection != XA_PRIMARY_ATOM || s->target != k->pendingTarget)
        return 0;
    return k->pendingTime == XCB_CURRENT_TIME || s->time == XCB_CURRENT_TIME || s->time == k->pendingTime;
}

static int is_new_chunk(const Conn* k, const xcb_generic_event_t* ev)
{
    if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return 0;
    const xcb_property_notify_event_t* p = (const xcb_property_notify_event_t*)ev;
    return p->window == k->win && p->atom == k->prop && p->state == XCB_PROPERTY_NEW_VALUE;
}

/* ------------------------------------------------------------- text buffer */

typedef struct {
    char* data;
    size_t len;
    size_t cap;
    int truncated;
} Buf;

/* Appends at most up to the size cap; NUL bytes are dropped because the text
 * crosses as a zero-terminated string and would end there. */
static int buf_append(Buf* b, const uint8_t* src, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (src[i] == 0)
            continue;
        if (b->len >= KVK_MAX_SELECTION_BYTES) {
            b->truncated = 1;
            return 1;
        }
        if (b->len + 1 >= b->cap) {
            size_t nc = b->cap ? b->cap * 2 : 4096;
            if (nc > KVK_MAX_SELECTION_BYTES + 1)
                nc = KVK_MAX_SELECTION_BYTES + 1;
            char* nd = realloc(b->data, nc);
            if (!nd)
                return 0;
            b->data = nd;
            b->cap = nc;
        }
        b->data[b->len++] = (char)src[i];
    }
    return 1;
}

/* A cut may fall inside a multi-byte sequence: drop the broken tail. */
static void buf_trim_partial_utf8(Buf* b)
{
    if (!b->truncated || b->len == 0)
        return;
    size_t i = b->len;
    size_t cont = 0;
    while (i > 0 && ((unsigned char)b->data[i - 1] & 0xC0) == 0x80 && cont < 4) {
        --i;
        ++cont;
    }
    if (i == 0)
        return;
    unsigned char lead = (unsigned char)b->data[i - 1];
    size_t need = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0xC0 && cont < need)
        b->len = i - 1;
}

/* STRING is ISO 8859-1. */
static char* latin1_to_utf8(const char* s, size_t n)
{
    char* out = malloc(n * 2 + 1);
    if (!out)
        return NULL;
    size_t o = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char ch = (unsigned char)s[i];
        if (ch < 0x80) {
            out[o++] = (char)ch;
        } else {
            out[o++] = (char)(0xC0 | (ch >> 6));
            out[o++] = (char)(0x80 | (ch & 0x3F));
        }
    }
    out[o] = 0;
    return out;
}

/* ------------------------------------------------------- selection reading */

enum { SEL_TEXT = 0, SEL_NONE, SEL_STOPPED, SEL_BROKEN };

/* Reads the property the owner filled; handles the incremental protocol.
 * Returns 1 with text in b and its type in *type, 0 when the target was
 * refused (wrong format), or a negative wait status. */
static int read_property(const Conn* k, int64_t deadline, Buf* b, xcb_atom_t* type, const char* op)
{
    const uint32_t maxLongs = KVK_MAX_SELECTION_BYTES / 4 + 1;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        k->c, xcb_get_property(k->c, 0, k->win, k->prop, XCB_GET_PROPERTY_TYPE_ANY, 0, maxLongs), NULL);
    if (!r)
        return -WAIT_BROKEN;
    if (r->type == k->incr) {
        free(r);
        /* Deleting the property tells the owner to send the first chunk. */
        xcb_delete_property(k->c, k->win, k->prop);
        xcb_flush(k->c);
        for (;;) {
            int st;
            xcb_generic_event_t* ev = wait_for(k, deadline, is_new_chunk, &st);
            if (!ev) {
                if (st == WAIT_TIMEOUT) {
                    trace(k->tracer, "%s() incremental transfer incomplete after the wait limit", op);
                    b->truncated = 1;
                    return 1;
                }
                return -st;
            }
            free(ev);
            xcb_get_property_reply_t* c = xcb_get_property_reply(
                k->c, xcb_get_property(k->c, 1, k->win, k->prop, XCB_GET_PROPERTY_TYPE_ANY, 0, maxLongs), NULL);
            if (!c)
                return -WAIT_BROKEN;
            int len = xcb_get_property_value_length(c);
            if (c->bytes_after > 0)
                xcb_delete_property(k->c, k->win, k->prop);
            xcb_flush(k->c);
            if (len <= 0) {
                free(c);
                return 1;
            }
            if (*type == XCB_ATOM_NONE)
                *type = c->type;
            /* Beyond the cap the chunks are still taken (and dropped) so that
             * the owner can finish its transfer. */
            if (c->format == 8 && !buf_append(b, xcb_get_property_value(c), (size_t)len)) {
                free(c);
                return -WAIT_BROKEN;
            }
            if (c->bytes_after > 0)
                b->truncated = 1;
            free(c);
        }
    }
    int ok = 0;
    if (r->format == 8 && r->type != XCB_ATOM_NONE) {
        *type = r->type;
        int len = xcb_get_property_value_length(r);
        ok = buf_append(b, xcb_get_property_value(r), len > 0 ? (size_t)len : 0) ? 1 : -WAIT_BROKEN;
        if (r->bytes_after > 0)
            b->truncated = 1;
    }
    free(r);
    xcb_delete_property(k->c, k->win, k->prop);
    xcb_flush(k->c);
    return ok;
}

/* Reads PRIMARY as UTF-8. *out is a malloc'd text (never NULL on SEL_TEXT or
 * SEL_NONE; the empty text for SEL_NONE). */
static int read_primary(Conn* k, xcb_timestamp_t time, int changeWindowMs, int copyDataMs,
                        char** out, const char* op)
{
    *out = NULL;
    xcb_get_selection_owner_reply_t* o =
        xcb_get_selection_owner_reply(k->c, xcb_get_selection_owner(k->c, XA_PRIMARY_ATOM), NULL);
    if (!o)
        return SEL_BROKEN;
    xcb_window_t owner = o->owner;
    free(o);
    if (owner == XCB_WINDOW_NONE) {
        trace(k->tracer, "%s() no program holds a selection", op);
        *out = strdup("");
        return *out ? SEL_NONE : SEL_BROKEN;
    }
    int64_t start = now_ms();
    xcb_atom_t targets[2] = {k->utf8, XA_STRING_ATOM};
    for (int t = 0; t < 2; ++t) {
        if (targets[t] == XCB_ATOM_NONE)
            continue;
        xcb_delete_property(k->c, k->win, k->prop);
        k->pendingTarget = targets[t];
        k->pendingTime = time;
        xcb_convert_selection(k->c, k->win, XA_PRIMARY_ATOM, targets[t], k->prop, time);
        xcb_flush(k->c);
        int st;
        xcb_generic_event_t* ev = wait_for(k, now_ms() + changeWindowMs, is_selection_notify, &st);
        if (!ev) {
            if (st == WAIT_STOP)
                return SEL_STOPPED;
            if (st == WAIT_BROKEN)
                return SEL_BROKEN;
            trace(k->tracer, "%s() the selection owner did not answer within %d ms", op, changeWindowMs);
            break;
        }
        xcb_atom_t property = ((xcb_selection_notify_event_t*)ev)->property;
        free(ev);
        if (property == XCB_ATOM_NONE)
            continue; /* target refused: try the next */
        Buf b = {0};
        xcb_atom_t type = XCB_ATOM_NONE;
        int r = read_property(k, start + changeWindowMs + copyDataMs, &b, &type, op);
        if (r < 0) {
            free(b.data);
            return r == -WAIT_STOP ? SEL_STOPPED : SEL_BROKEN;
        }
        if (r == 0) {
            free(b.data);
            continue;
        }
        if (b.truncated)
            trace(k->tracer, "%s() the selection was cut to %zu bytes", op, b.len);
        /* Owners may answer with another type than the one asked for. */
        if (type != XA_STRING_ATOM) {
            buf_trim_partial_utf8(&b);
            if (b.data) {
                b.data[b.len] = 0; /* buf_append always leaves room for it */
                *out = b.data;
            } else {
                *out = strdup("");
            }
        } else {
            *out = latin1_to_utf8(b.data ? b.data : "", b.len);
            free(b.data);
        }
        return *out ? SEL_TEXT : SEL_BROKEN;
    }
    *out = strdup("");
    return *out ? SEL_NONE : SEL_BROKEN;
}

/* ---------------------------------------------------------------- keyboard */

typedef struct {
    xcb_keycode_t min;
    xcb_keycode_t max;
    int perCode;
    xcb_keysym_t* syms;
} Keymap;

static int keymap_load(xcb_connection_t* c, Keymap* m)
{
    const xcb_setup_t* s = xcb_get_setup(c);
    m->min = s->min_keycode;
    m->max = s->max_keycode;
    m->syms = NULL;
    m->perCode = 0;
    xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, m->min, (uint8_t)(m->max - m->min + 1)), NULL);
    if (!r)
        return 0;
    int n = xcb_get_keyboard_mapping_keysyms_length(r);
    m->perCode = r->keysyms_per_keycode;
    m->syms = malloc(sizeof(xcb_keysym_t) * (size_t)(n > 0 ? n : 1));
    if (m->syms && n > 0)
        memcpy(m->syms, xcb_get_keyboard_mapping_keysyms(r), sizeof(xcb_keysym_t) * (size_t)n);
    free(r);
    return m->syms != NULL;
}

static int keymap_has(const Keymap* m, xcb_keycode_t code, xcb_keysym_t sym)
{
    if (!m->syms || code < m->min || code > m->max)
        return 0;
    const xcb_keysym_t* row = m->syms + (size_t)(code - m->min) * (size_t)m->perCode;
    for (int i = 0; i < m->perCode; ++i)
        if (row[i] == sym)
            return 1;
    return 0;
}

static xcb_keycode_t keymap_find(const Keymap* m, xcb_keysym_t sym)
{
    if (!m->syms)
        return 0;
    /* The unshifted column first, so that a letter finds its own key. */
    for (int col = 0; col < m->perCode; ++col)
        for (int code = m->min; code <= m->max; ++code)
            if (m->syms[(size_t)(code - m->min) * (size_t)m->perCode + (size_t)col] == sym)
                return (xcb_keycode_t)code;
    return 0;
}

/* The modifier bit (Mod1..Mod5, ...) carrying one of the given keysyms. */
static uint16_t modifier_mask(xcb_connection_t* c, const Keymap* m, xcb_keysym_t a, xcb_keysym_t b,
                              uint16_t fallback)
{
    xcb_get_modifier_mapping_reply_t* r =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), NULL);
    if (!r)
        return fallback;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(r);
    uint16_t found = 0;
    for (int mod = 0; mod < 8 && !found; ++mod)
        for (int i = 0; i < r->keycodes_per_modifier; ++i) {
            xcb_keycode_t kc = codes[mod * r->keycodes_per_modifier + i];
            if (kc && (keymap_has(m, kc, a) || (b && keymap_has(m, kc, b)))) {
                found = (uint16_t)(1u << mod);
                break;
            }
        }
    free(r);
    return found ? found : fallback;
}

static xcb_keysym_t keysym_of_virtual_key(int vk)
{
    if (vk >= 0x70 && vk <= 0x7B)
        return KS_F1 + (xcb_keysym_t)(vk - 0x70);
    if (vk >= '0' && vk <= '9')
        return (xcb_keysym_t)vk;
    if (vk >= 'A' && vk <= 'Z')
        return (xcb_keysym_t)(vk - 'A' + 'a');
    switch (vk) {
    case 0x20: return KS_SPACE;
    case 0x1B: return KS_ESCAPE;
    case 0x09: return KS_TAB;
    case 0x0D: return KS_RETURN;
    default: return 0;
    }
}

typedef struct {
    int id;
    xcb_keycode_t code;
    uint16_t mods;
    const char* application;
} Grab;

/* ---------------------------------------------------------------- hot keys */

static int register_start(int* wakeRead, const Tracer* tracer)
{
    int fds[2];
    pthread_mutex_lock(&g_lock);
    if (g_running) {
        pthread_mutex_unlock(&g_lock);
        trace(tracer, "startHotKey() cannot start - already running");
        return KVK_ERR_RUNNING;
    }
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pthread_mutex_unlock(&g_lock);
        trace(tracer, "startHotKey() cannot create the wake-up pipe: %s", strerror(errno));
        return KVK_ERR_SYSTEM;
    }
    g_running = 1;
    g_wakeWrite = fds[1];
    pthread_mutex_unlock(&g_lock);
    *wakeRead = fds[0];
    return KVK_OK;
}

static void register_end(int wakeRead)
{
    pthread_mutex_lock(&g_lock);
    close(g_wakeWrite);
    g_wakeWrite = -1;
    g_running = 0;
    pthread_mutex_unlock(&g_lock);
    close(wakeRead);
}

/* Returns the number of grabs filled, or -1; *ignore gets the lock bits that
 * a press may carry besides the grab's own modifiers. */
static int grab_keys(Conn* k, Grab* grabs, int count, const char* const* applications, const int* modifiers,
                     const int* virtualKeys, const Tracer* tracer, uint16_t* ignore)
{
    Keymap map;
    if (!keymap_load(k->c, &map)) {
        trace(tracer, "startHotKey() cannot read the keyboard mapping");
        free(map.syms);
        return -1;
    }
    uint16_t numMask = modifier_mask(k->c, &map, KS_NUM_LOCK, 0, XCB_MOD_MASK_2);
    uint16_t superMask = modifier_mask(k->c, &map, KS_SUPER_L, KS_SUPER_R, XCB_MOD_MASK_4);
    uint16_t altMask = modifier_mask(k->c, &map, KS_ALT_L, KS_ALT_R, XCB_MOD_MASK_1);
    const uint16_t locks[4] = {0, XCB_MOD_MASK_LOCK, numMask, (uint16_t)(XCB_MOD_MASK_LOCK | numMask)};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const char* app = applications && applications[i] ? applications[i] : "";
        int mod = modifiers[i];
        int vk = virtualKeys[i];
        xcb_keysym_t sym = keysym_of_virtual_key(vk);
        if (!sym || (mod & ~0xF) != 0) {
            trace(tracer, "startHotKey() unsupported hot key virtualKey=%d modifier=%d for application=%s", vk,
                  mod, app);
            continue;
        }
        xcb_keycode_t code = keymap_find(&map, sym);
        if (!code) {
            trace(tracer, "startHotKey() the keyboard has no key for virtualKey=%d (application=%s)", vk, app);
            continue;
        }
        uint16_t mask = 0;
        if (mod & KVK_MOD_ALT)
            mask |= altMask;
        if (mod & KVK_MOD_CONTROL)
            mask |= XCB_MOD_MASK_CONTROL;
        if (mod & KVK_MOD_SHIFT)
            mask |= XCB_MOD_MASK_SHIFT;
        if (mod & KVK_MOD_WIN)
            mask |= superMask;
        xcb_void_cookie_t cookies[4];
        for (int l = 0; l < 4; ++l)
            cookies[l] = xcb_grab_key_checked(k->c, 1, k->root, (uint16_t)(mask | locks[l]), code,
                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        int refused = 0;
        int failed = 0;
        for (int l = 0; l < 4; ++l) {
            xcb_generic_error_t* e = xcb_request_check(k->c, cookies[l]);
            if (e) {
                if (e->error_code == BAD_ACCESS)
                    refused = 1;
                else
                    failed = e->error_code;
                free(e);
            }
        }
        if (refused)
            trace(tracer,
                  "startHotKey() hot key virtualKey=%d modifier=%d for application=%s is already grabbed by "
                  "another program",
                  vk, mod, app);
        else if (failed)
            trace(tracer, "startHotKey() X error %d while grabbing virtualKey=%d modifier=%d for application=%s",
                  failed, vk, mod, app);
        else
            trace(tracer, "startHotKey() grabbed virtualKey=%d modifier=%d for application=%s", vk, mod, app);
        grabs[n].id = (int)(((unsigned)vk << 16) | (unsigned)mod);
        grabs[n].code = code;
        grabs[n].mods = mask;
        grabs[n].application = app;
        ++n;
    }
    /* Locks are ignored when a press is matched against its grab. */
    *ignore = (uint16_t)(XCB_MOD_MASK_LOCK | numMask);
    for (int i = 0; i < n; ++i)
        grabs[i].mods &= (uint16_t)~*ignore;
    free(map.syms);
    return n;
}

int startHotKey(kvk_data_callback data, void* dataUser, kvk_trace_callback traceFn, void* traceUser, int count,
                const char* const* applications, const int* modifiers, const int* virtualKeys, int changeWindowMs,
                int copyDataMs)
{
    Tracer tracer = {traceFn, traceUser};
    if (count < 0 || (count > 0 && (!modifiers || !virtualKeys))) {
        trace(&tracer, "startHotKey() invalid arguments (count=%d)", count);
        return KVK_ERR_ARGUMENT;
    }
    const int changeMs = effective_ms(changeWindowMs, KVK_DEFAULT_CHANGE_WINDOW_MS);
    const int copyMs = effective_ms(copyDataMs, KVK_DEFAULT_COPY_DATA_MS);

    int wakeRead = -1;
    int rc = register_start(&wakeRead, &tracer);
    if (rc != KVK_OK)
        return rc;
    /* Only a call that goes on to run sets the copy limits: a refused second
     * start must not change them under the registration that is running. */
    atomic_store(&g_changeWindowMs, changeWindowMs);
    atomic_store(&g_copyDataMs, copyDataMs);

    Conn k;
    if (!conn_open(&k, &tracer, "startHotKey")) {
        register_end(wakeRead);
        return KVK_ERR_DISPLAY;
    }
    k.wakeFd = wakeRead;

    Grab* grabs = calloc((size_t)(count > 0 ? count : 1), sizeof(Grab));
    uint16_t ignore = 0;
    const int n = grabs ? grab_keys(&k, grabs, count, applications, modifiers, virtualKeys, &tracer, &ignore) : -1;
    if (n < 0) {
        free(grabs);
        conn_close(&k);
        register_end(wakeRead);
        return grabs ? KVK_ERR_DISPLAY : KVK_ERR_SYSTEM;
    }

    rc = KVK_OK;
    int stop = 0;
    while (!stop) {
        xcb_generic_event_t* ev;
        while (!stop && (ev = xcb_poll_for_event(k.c)) != NULL) {
            if ((ev->response_type & 0x7f) == XCB_KEY_PRESS) {
                const xcb_key_press_event_t* kp = (const xcb_key_press_event_t*)ev;
                uint16_t state = (uint16_t)(kp->state & 0xFF & ~ignore);
                for (int i = 0; i < n; ++i) {
                    if (grabs[i].code != kp->detail || grabs[i].mods != state)
                        continue;
                    atomic_store(&g_lastId, grabs[i].id);
                    char* text = NULL;
                    int sel = read_primary(&k, kp->time, changeMs, copyMs, &text, "startHotKey");
                    if (sel == SEL_STOPPED) {
                        stop = 1;
                    } else if (sel == SEL_BROKEN) {
                        rc = KVK_ERR_DISPLAY;
                        stop = 1;
                    } else if (data) {
                        data(dataUser, grabs[i].id, text ? text : "");
                    }
                    free(text);
                    break;
                }
            }
            free(ev);
        }
        if (stop)
            break;
        if (xcb_connection_has_error(k.c)) {
            rc = KVK_ERR_DISPLAY;
            break;
        }
        struct pollfd p[2] = {{xcb_get_file_descriptor(k.c), POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (poll(p, 2, -1) < 0 && errno != EINTR) {
            trace(&tracer, "startHotKey() waiting failed: %s", strerror(errno));
            rc = KVK_ERR_SYSTEM;
            break;
        }
        if (p[1].revents & (POLLIN | POLLHUP))
            break;
    }
    if (rc == KVK_ERR_DISPLAY)
        trace(&tracer, "startHotKey() the X connection was lost");

    if (!xcb_connection_has_error(k.c)) {
        for (int i = 0; i < n; ++i)
            xcb_ungrab_key(k.c, grabs[i].code, k.root, XCB_MOD_MASK_ANY);
        /* Wait for the server to have done the ungrabs: a disconnect is only
         * handled when the server gets round to it, and a restart right after
         * this return would otherwise find its own keys still taken. */
        free(xcb_get_input_focus_reply(k.c, xcb_get_input_focus(k.c), NULL));
    }
    free(grabs);
    conn_close(&k);
    register_end(wakeRead);
    trace(&tracer, "startHotKey() stopped");
    return rc;
}

int stopHotKey(kvk_trace_callback traceFn, void* traceUser)
{
    Tracer tracer = {traceFn, traceUser};
    int rc = KVK_OK;
    pthread_mutex_lock(&g_lock);
    if (!g_running) {
        rc = KVK_ERR_NOT_RUNNING;
    } else {
        const char one = 1;
        /* A full pipe already wakes the reader; nothing else can fail here. */
        ssize_t w = write(g_wakeWrite, &one, 1);
        (void)w;
    }
    pthread_mutex_unlock(&g_lock);
    trace(&tracer, rc == KVK_OK ? "stopHotKey() wake-up sent" : "stopHotKey() no hot keys registered");
    return rc;
}

int getHotKeyID(void)
{
    return atomic_load(&g_lastId);
}

int copyActiveWindowSelection(kvk_result_callback result, void* resultUser, kvk_trace_callback traceFn,
                              void* traceUser, int flag)
{
    (void)flag;
    Tracer tracer = {traceFn, traceUser};
    Conn k;
    if (!conn_open(&k, &tracer, "copyActiveWindowSelection"))
        return KVK_ERR_DISPLAY;
    const int changeMs = effective_ms(atomic_load(&g_changeWindowMs), KVK_DEFAULT_CHANGE_WINDOW_MS);
    const int copyMs = effective_ms(atomic_load(&g_copyDataMs), KVK_DEFAULT_COPY_DATA_MS);
    char* text = NULL;
    int sel = read_primary(&k, XCB_CURRENT_TIME, changeMs, copyMs, &text, "copyActiveWindowSelection");
    conn_close(&k);
    if (sel == SEL_BROKEN) {
        free(text);
        trace(&tracer, "copyActiveWindowSelection() the X connection was lost");
        return KVK_ERR_DISPLAY;
    }
    if (result)
        result(resultUser, sel == SEL_TEXT ? 0 : 1, text ? text : "");
    free(text);
    return KVK_OK;
}
