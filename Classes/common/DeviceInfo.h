#pragma once
// Facts about the device: the kernel's machine and system names, the screen diagonal in inches.
#include <string>

struct MachineInfo {
    std::string machineName;
    float diagonalInches = 0;  // 0 without a launch activity or a display density
    std::string systemName;
};

class DeviceInfo {
public:
    static MachineInfo getMachineInfo();  // filled on first use, then cached
    static float getDiagonal();

private:
    static MachineInfo _machineInfo;
};
