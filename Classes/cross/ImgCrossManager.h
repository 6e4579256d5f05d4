#pragma once
// One full-screen picture of another game of the studio: the record is asked for, the landscape
// or portrait picture comes from the cache or the picture server, and pops up in a frame over a
// dimmed screen; a tap on it opens the game's store page, a close button takes it away.
#include <functional>
#include <memory>

#include "cross/CrossRecords.h"
#include "eng.h"

class ImgCrossManager {
public:
    static ImgCrossManager* getInstance();
    static ImgCrossManager* m_pInstance;
    static void reset();  // a fresh launch: nothing open

    void showCrossImg();
    void createImg(const ImgData& record);
    void createHttpImg(const ImgData& record);
    void stopCrossImg();
    void showIcon() {}

    static constexpr float waitAfterRecord = 0.15f;
    static constexpr float giveUpAfter = 6;

    // Retained, so a frame that outside code removes never dangles here.
    eng::RefPtr<eng::Node> imgFrame;
    eng::RefPtr<eng::Node> imgHolder;
    bool isShown = false;
    std::function<void()> closeCallback;

private:
    ImgCrossManager() = default;
    void showPicture(eng::Texture2D* picture, const ImgData& record, const std::weak_ptr<int>& frame);
    void failed();

    std::shared_ptr<int> openFrame;  // the frame that is up; late answers for any other do nothing
};
