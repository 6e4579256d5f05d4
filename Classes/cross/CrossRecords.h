#pragma once
// The records the cross-promotion servers describe: one promoted game of a list, and the
// full-screen picture. Plain values, copied freely; a field the reply lacks stays empty or 0.
#include <cstdint>
#include <string>

struct IconData {
    int32_t id = 0;  // logged only
    std::string appname;
    std::string appinfo;       // the row text of the game list
    std::string storeurl;      // opened when the entry is tapped
    std::string moregameicon;  // server path of the icon picture
    int32_t platform = 0;
    std::string studio;
    std::string bundleId;
};

struct ImgData {
    int32_t id = 0;
    std::string storeurl;  // opened when the picture is tapped
    int32_t platform = 0;
    std::string studio;
    std::string bundleId;
    int32_t netcross = 0;
    std::string hfilePath;  // landscape picture
    std::string vfilePath;  // portrait picture
};
