#include "ResolutionChange.h"

#include "ScreenChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace win32test {

namespace {

// Memory at one address in this process and in the program's, so that a message that carries
// a pointer (a RECT, a SIZE) finds it there whether the system copies it across or not.
class SharedBlock {
public:
    explicit SharedBlock(HANDLE process) : process_(process) {
        // Addresses taken here that the program has in use are kept until one is free there
        // too, so that each try is at another.
        std::vector<void*> taken;
        for (int attempt = 0; attempt < 64 && !local_; ++attempt) {
            void* local = VirtualAlloc(nullptr, Size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
            if (!local)
                break;
            remote_ = VirtualAllocEx(process, local, Size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
            if (remote_ == local) {
                local_ = local;
            } else {
                if (remote_)
                    VirtualFreeEx(process, remote_, 0, MEM_RELEASE);
                remote_ = nullptr;
                taken.push_back(local);
            }
        }
        for (void* address : taken)
            VirtualFree(address, 0, MEM_RELEASE);
    }
    ~SharedBlock() {
        if (remote_)
            VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
        if (local_)
            VirtualFree(local_, 0, MEM_RELEASE);
    }
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    bool Ready() const { return local_ != nullptr; }
    LPARAM Address() const { return reinterpret_cast<LPARAM>(local_); }

    template <class T> void Put(const T& value) {
        *static_cast<T*>(local_) = value;
        WriteProcessMemory(process_, remote_, &value, sizeof(value), nullptr);
    }
    template <class T> T Take() const {
        T value{};
        ReadProcessMemory(process_, remote_, &value, sizeof(value), nullptr);
        return value;
    }

private:
    static constexpr SIZE_T Size = 4096;
    HANDLE process_;
    void* local_ = nullptr;
    void* remote_ = nullptr;
};

} // namespace

SIZE ScaledSize(const ProgramUnderTest& program, HWND window, int dpi) {
    SharedBlock block(program.Process());
    if (!block.Ready())
        return {};
    block.Put(SIZE{0, 0});
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, DpiScaledSize, static_cast<WPARAM>(dpi), block.Address(),
                        SMTO_BLOCK, 5000, &answer);
    return answer ? block.Take<SIZE>() : SIZE{};
}

bool SendDpiChange(const ProgramUnderTest& program, HWND window, int dpi, const RECT& suggested) {
    SharedBlock block(program.Process());
    if (!block.Ready())
        return false;
    block.Put(suggested);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, DpiChanged, MAKEWPARAM(dpi, dpi), block.Address(),
                               SMTO_BLOCK, 10000, &answer) != 0;
}

int OtherDpi() {
    return ScreenDpi() == 144 ? 192 : 144;
}

RECT MoveToResolution(const ProgramUnderTest& program, HWND window, int dpi, POINT at) {
    const SIZE size = ScaledSize(program, window, dpi);
    EXPECT_GT(size.cx, 0) << "no size at " << dpi << " dpi";
    const RECT suggested{at.x, at.y, at.x + size.cx, at.y + size.cy};
    EXPECT_TRUE(SendDpiChange(program, window, dpi, suggested));
    return suggested;
}

} // namespace win32test
