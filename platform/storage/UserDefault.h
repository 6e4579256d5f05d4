#pragma once
// Key-value user defaults kept in "UserDefault.json" in the writable directory. The file is read
// on first use and by reload(); a later change of the writable directory needs a reload().
#include <string>

#include "storage/Value.h"

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setStringForKey(const char* key, const std::string& value);
    void flush();   // writes the file
    void reload();  // forgets what is in memory and reads the file again (an unreadable file reads as empty)
    std::string getFilePath() const;  // the file in the current writable directory

private:
    UserDefault();
    const Value* find(const char* key);
    void set(const char* key, Value value);
    void loadOnce();

    bool loaded_ = false;
    ValueMap values_;
};

}  // namespace eng
