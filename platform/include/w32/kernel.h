// Files, memory, time and text services of the platform interface
// (docs/platform.md). Paths may use '\\' or '/'; a name that does not exist as
// written is looked up case-insensitively, one directory level at a time.
#pragma once

#include "w32/base.h"

#include <cstdarg>

namespace w32 {

// Case-insensitive comparison of two C strings (ASCII letters only), with the
// sign of the first difference as its result.
int _stricmp(const char* a, const char* b);

// ---- Time. Every value comes from the one clock (real or virtual).
// Milliseconds since an arbitrary start; wraps after 49.7 days. Usable before
// any other call of the layer and after its shutdown.
DWORD GetTickCount();
// Waits at least `ms` milliseconds. The screen is presented and pending input
// is queued (not dispatched) first. With the virtual clock it advances time.
void Sleep(DWORD ms);

// ---- Global memory.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A fixed block's handle is its address, as in Win32; a moveable block's
// handle is a token that only GlobalLock turns into an address. Blocks are
// always zero-filled. NULL when the memory cannot be had.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's address (and one more lock), or NULL for an unknown handle.
LPVOID GlobalLock(HGLOBAL mem);
// TRUE while the block is still locked after this call.
BOOL GlobalUnlock(HGLOBAL mem);
// The handle of the block at `p` (its address as returned by GlobalLock).
HGLOBAL GlobalHandle(LPCVOID p);
// NULL on success; the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL mem);

// ---- Files of the 16-bit interface. An HFILE is a file descriptor.
using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

constexpr int OF_READ = 0x0000;
constexpr int OF_WRITE = 0x0001;
constexpr int OF_READWRITE = 0x0002;
constexpr int OF_SHARE_COMPAT = 0x0000;
constexpr int OF_SHARE_EXCLUSIVE = 0x0010;
constexpr int OF_SHARE_DENY_WRITE = 0x0020;
constexpr int OF_SHARE_DENY_READ = 0x0030;
constexpr int OF_SHARE_DENY_NONE = 0x0040;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_EXIST = 0x4000;

constexpr int OFS_MAXPATHNAME = 128;
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    WORD Reserved1;
    WORD Reserved2;
    CHAR szPathName[OFS_MAXPATHNAME];
};
using LPOFSTRUCT = OFSTRUCT*;

constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;

HFILE _lopen(LPCSTR path, int mode);
// Creates or truncates the file for writing; `attribute` 0 is a normal file.
HFILE _lcreat(LPCSTR path, int attribute);
// Bytes read (fewer at the end of the file, which is not an error), or
// HFILE_ERROR cast to UINT.
UINT _lread(HFILE file, LPVOID buffer, UINT bytes);
UINT _lwrite(HFILE file, LPCSTR buffer, UINT bytes);
// The new position from the start, or HFILE_ERROR.
LONG _llseek(HFILE file, LONG offset, int origin);
HFILE _lclose(HFILE file);
// OF_EXIST: tells whether the file exists and stores its full path in
// szPathName (the descriptor is closed again; the result is only a success
// mark). OF_DELETE: deletes it. Otherwise opens it as _lopen does (OF_CREATE
// creates it). HFILE_ERROR on failure, with nErrCode set.
HFILE OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style);

// ---- Files of the C runtime. Text and binary mode are the same here.
constexpr int _O_RDONLY = 0x0000;
constexpr int _O_WRONLY = 0x0001;
constexpr int _O_RDWR = 0x0002;
constexpr int _O_CREAT = 0x0100;
constexpr int _O_TRUNC = 0x0200;
constexpr int _O_BINARY = 0x8000;
constexpr int _S_IREAD = 0x0100;
constexpr int _S_IWRITE = 0x0080;

// -1 on failure. `permission` (_S_IREAD, _S_IWRITE) applies with _O_CREAT.
int _open(const char* path, int flags, int permission = 0);
// Bytes read, 0 at the end of the file, -1 on failure.
int _read(int fd, void* buffer, unsigned int bytes);
int _close(int fd);

// ---- Files of the 32-bit interface.
constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD FILE_SHARE_WRITE = 0x00000002;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x00000008;
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

// INVALID_HANDLE_VALUE on failure (GetLastError says why). Reading
// (GENERIC_READ with OPEN_EXISTING) and writing (GENERIC_WRITE with
// CREATE_NEW, which never replaces a file or follows a link, or
// CREATE_ALWAYS, which creates or empties it); other modes fail with
// ERROR_INVALID_PARAMETER. Only regular files open. `share`, `flags`,
// `security` and `templ` are ignored.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                   DWORD creation, DWORD flags, HANDLE templ);
// TRUE with *read < bytes at the end of the file; FALSE on failure.
// `overlapped` must be null.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes, LPDWORD read, LPOVERLAPPED overlapped);
// TRUE only when every byte was written; a full disk gives FALSE with
// *written the bytes that went in and ERROR_DISK_FULL. `overlapped` must be null.
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytes, LPDWORD written, LPOVERLAPPED overlapped);
// Puts what was written on the disk (fsync); FALSE when that fails.
BOOL FlushFileBuffers(HANDLE file);
// The new position's low 32 bits, or INVALID_SET_FILE_POINTER. `high` must be null.
DWORD SetFilePointer(HANDLE file, LONG distance, LPLONG high, DWORD method);
// Closes any kernel handle (files here; other kernel objects register with
// platform/kernel/kernel_objects.h). FALSE for an unknown or closed handle.
BOOL CloseHandle(HANDLE object);
BOOL DeleteFileA(LPCSTR path);
// Renames in one step: at every moment `target` is either the old file or
// the new one. Without MOVEFILE_REPLACE_EXISTING an existing target fails
// (ERROR_FILE_EXISTS); MOVEFILE_WRITE_THROUGH returns only when the rename
// is on the disk. Both names must lie on one file system.
BOOL MoveFileExA(LPCSTR existing, LPCSTR target, DWORD flags);
// With `unique` 0: creates a new empty file named `directory`, a '/', the
// first three characters of `prefix`, four hexadecimal digits and ".TMP",
// writes that name to `tempFile` and returns its number (0 on failure, with
// GetLastError). A non-zero `unique` only makes the name. `tempFile` must
// hold the directory and 14 characters more (paths here may pass MAX_PATH).
UINT GetTempFileNameA(LPCSTR directory, LPCSTR prefix, UINT unique, LPSTR tempFile);

// Copies the current directory (no trailing separator) into `buffer` and
// returns its length; when it does not fit, returns the size needed
// (terminator included) and leaves the buffer alone.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);

constexpr int _MAX_DRIVE = 3;
constexpr int _MAX_DIR = 256;
constexpr int _MAX_FNAME = 256;
constexpr int _MAX_EXT = 256;
// Splits a path at its last separator ('/' or '\\') and its last dot. Any
// output may be null; each part is cut to the documented buffer size. There
// are no drive letters here, so `drive` is always empty unless the path
// starts with one ("c:").
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);

// ---- Text formatting.
// printf-style formatting into `out` (at most 1024 characters and the
// terminator, as wsprintfA). Supports the conversions d, i, u, x, X, c, s with
// flags, width and the prefixes 'l' and 'h' (which, as in Win32, mean a
// 32-bit or 16-bit argument; arguments are passed as int, unsigned int, or
// const char*). Returns the number of characters written.
int wsprintfA(LPSTR out, LPCSTR format, ...);
int wvsprintfA(LPSTR out, LPCSTR format, std::va_list args);

// ---- The error code of the calls that set it (the 32-bit file calls, the
// named mutex and the single-instance block below), kept per thread.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_GEN_FAILURE = 31;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INVALID_NAME = 123;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_NOT_OWNER = 288;
DWORD GetLastError();
void SetLastError(DWORD code);

// ---- Named mutexes, seen by every running copy of the program of the same
// user. A named mutex exists as long as any process holds a handle to it (a
// lock file in the user's runtime directory; docs/platform.md). The creating
// copy may own it; ReleaseMutex gives that up, the handle stays open until
// CloseHandle. A name holds no '/' or '\\' (ERROR_INVALID_NAME); null makes a
// mutex of this process alone.
// Returns the handle, with GetLastError() ERROR_ALREADY_EXISTS when another
// handle to that name was open already (the mutex is then not owned), or
// ERROR_SUCCESS. NULL when it cannot be made (GetLastError says why).
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES security, BOOL initialOwner, LPCSTR name);
// FALSE with ERROR_NOT_OWNER when this thread does not own the mutex.
BOOL ReleaseMutex(HANDLE mutex);

// ---- The block shared by the copies that opened the same named mutex: the
// first copy's main window. Only the copy that created the mutex may store
// it (FALSE with ERROR_ACCESS_DENIED otherwise); it then also answers the
// other copies' requests on that window from its message loop.
BOOL SetSharedMainWindow(HANDLE mutex, HWND window);
// The first copy's main window, NULL while it has none (or the block cannot
// be read). In another copy the handle stands for that window: ShowWindow,
// SetForegroundWindow and EnableWindow on it ask the first copy to do the
// same to its window (restore, raise, enable), IsIconic is FALSE, and every
// other call fails as for a window that does not exist here.
HWND GetSharedMainWindow(HANDLE mutex);

} // namespace w32
