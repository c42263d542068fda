#pragma once

#include "Classes/Json/JsonReader.h"

/// The one place that knows the names of the configuration files. Each getter gives the root of its file, and
/// each purge makes the reader forget it.
class ConfigDataCenter : public kiv::Singleton<ConfigDataCenter>
{
public:
    /// Purges every document.
    ~ConfigDataCenter() override;

    const rapidjson::Value& CommonData() const { return open(commonDataFile); }
    const rapidjson::Value& ItemSubMenu() const { return open(itemSubMenuFile); }
    const rapidjson::Value& item() const { return open(itemFile); }
    const rapidjson::Value& animation() const { return open(animationFile); }
    const rapidjson::Value& role() const { return open(roleFile); }
    const rapidjson::Value& RandomData() const { return open(randomDataFile); }
    const rapidjson::Value& Lucky() const { return open(luckyFile); }
    const rapidjson::Value& Achievement() const { return open(achievementFile); }
    const rapidjson::Value& gather() const { return open(gatherFile); }
    const rapidjson::Value& text() const { return open(textFile); }
    const rapidjson::Value& StorePack() const { return open(storePackFile); }
    const rapidjson::Value& Level() const { return open(levelFile); }
    /// The targets of girl 0, 1 or 2. Any other number gives the first girl's.
    const rapidjson::Value& monster(int set);
    /// The object of message texts inside its file's array; an empty object when there is none.
    const rapidjson::Value& messageBox() const;

    void purgeCommonData() { purge(commonDataFile); }
    void purgeItemSubMenu() { purge(itemSubMenuFile); }
    void purgeItem() { purge(itemFile); }
    void purgeAnimation() { purge(animationFile); }
    void purgeRole() { purge(roleFile); }
    void purgeRandomData() { purge(randomDataFile); }
    void purgeLucky() { purge(luckyFile); }
    void purgeAchievement() { purge(achievementFile); }
    void purgeGather() { purge(gatherFile); }
    void purgeText() { purge(textFile); }
    void purgeStorePack() { purge(storePackFile); }
    void purgeLevel() { purge(levelFile); }
    /// Purges the set that was last asked for.
    void purgeMonster() { purge(monsterFile()); }
    void purgeMessageBox() { purge(messageBoxFile); }

private:
    static constexpr const char* commonDataFile = "res/Config/commonData.json";
    static constexpr const char* itemSubMenuFile = "res/Config/ItemSubMenu.json";
    static constexpr const char* itemFile = "res/Config/Item.json";
    static constexpr const char* animationFile = "res/Config/Ani.json";
    static constexpr const char* roleFile = "res/Config/Role.json";
    static constexpr const char* randomDataFile = "res/Config/RandomData.json";
    static constexpr const char* luckyFile = "res/Config/Lucky.json";
    static constexpr const char* achievementFile = "res/Config/Achievement.json";
    static constexpr const char* gatherFile = "res/Config/gather.json";
    static constexpr const char* textFile = "text.json";
    static constexpr const char* storePackFile = "res/Config/Store.json";
    static constexpr const char* levelFile = "res/Config/Level.json";
    static constexpr const char* messageBoxFile = "res/Config/messageBox.json";

    static const rapidjson::Value& open(const std::string& path)
    {
        return JsonReader::instance()->open(path);
    }
    static void purge(const std::string& path) { JsonReader::instance()->purge(path); }
    std::string monsterFile() const;

    int _monsterSet = 0;
};
