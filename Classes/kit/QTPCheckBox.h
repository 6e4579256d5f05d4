#pragma once
// A two-picture check box for the lucky-draw wheel, with its own hit shape.
#include <string>

#include "common/component/ZRPolygon.h"
#include "eng.h"

namespace QTP {

class CheckBox : public eng::Sprite {
public:
    enum Type { kNormal = 0, kSelected = 1 };

    static CheckBox* create(const std::string& normal, const std::string& selected);
    using eng::Sprite::init;
    bool init(const std::string& normal, const std::string& selected);

    void loadTexture(const std::string& normal, const std::string& selected);
    void setNomalTex(const std::string& path);
    void setSelectTex(const std::string& path);
    void setCheckType(int type);
    int getCheckType() const { return type_; }
    void changeState() { setCheckType(type_ == kNormal ? kSelected : kNormal); }
    void setPolygon(ZRPolygon* shape) { polygon_.reset(shape); }
    ZRPolygon* getPolygon() const { return polygon_.get(); }
    // Inside the box's rectangle and, when it has one, inside its hit shape (in the box's space).
    bool isTouchTex(eng::Touch* touch);

private:
    void show();

    std::string normal_, selected_;
    int type_ = kNormal;
    eng::RefPtr<ZRPolygon> polygon_;
};

}  // namespace QTP
