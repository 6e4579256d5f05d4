/*
 * The two-argument create builds on the plain one and hands back null when that fails.
 */
#include "common/component/OperateListner.h"

OperateListner* OperateListner::create(const std::string& key, const CallBack& callback) {
    OperateListner* listener = create();
    if (!listener) return nullptr;
    listener->setKey(key);
    listener->setCallBack(callback);
    return listener;
}
