#pragma once
// One listener of a component: the event key it hears, what it runs, whether it is on, and the
// value of the last event raised to it with data.
#include <functional>
#include <string>

#include "common/component/DynAny.h"
#include "eng.h"

class ZRComponent;

class OperateListner : public eng::Ref {
public:
    using CallBack = std::function<void(ZRComponent*, OperateListner*)>;

    ENG_CREATE_FUNC(OperateListner)
    static OperateListner* create(const std::string& key, const CallBack& callback);
    ~OperateListner() override = default;

    virtual CallBack getCallBack() const { return callback_; }
    virtual void setCallBack(const CallBack& callback) { callback_ = callback; }
    virtual std::string getKey() const { return key_; }
    virtual void setKey(const std::string& key) { key_ = key; }
    virtual bool getEnable() const { return enable_; }
    virtual void setEnable(bool enable) { enable_ = enable; }
    virtual bool init() { return true; }

    const std::string& key() const { return key_; }  // no copy, for the dispatch's comparison
    const DynAny& getData() const { return data_; }
    void setData(const DynAny& data) { data_ = data; }

    OperateListner() = default;

private:
    CallBack callback_;
    std::string key_;
    bool enable_ = true;
    DynAny data_;
};
