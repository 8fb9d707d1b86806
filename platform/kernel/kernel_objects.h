// The table behind kernel HANDLEs (open files, and the named mutex of the
// single-instance guard). CloseHandle ends any of them. Handle values are
// never reused; a closed or unknown handle is found by no lookup.
#pragma once

#include "w32/base.h"

#include <memory>

namespace w32::plat {

class KernelObject {
  public:
    virtual ~KernelObject() = default;
};

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object);
// The object behind `h` if it is alive and of type T, else null. The pointer
// stays valid until the handle is closed (on the window thread).
KernelObject* FindKernelObject(HANDLE h);
template <class T> T* FindKernelObjectAs(HANDLE h) {
    return dynamic_cast<T*>(FindKernelObject(h));
}
// Destroys the object; false when `h` names none.
bool CloseKernelObject(HANDLE h);

} // namespace w32::plat
