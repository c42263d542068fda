#include "Classes/GUI/Game/Monster/MonsterShader.h"

#include "Classes/Custom/GraphicsBoard.h"
#include "Classes/Entity/EntityMgr.h"
#include "Engine/Core/Log.h"

#include <limits>

using namespace engine;

MonsterShader* MonsterShader::createInst(const Monster* record)
{
    return create<MonsterShader>(record);
}

MonsterShader::MonsterShader(const Monster* record) : MonsterBase(record)
{
    _brushMode = record->getMType() != wipedOffType;
    _drawing = true;
}

bool MonsterShader::init()
{
    if (!MonsterBase::init())
        return false;
    _picturePath = getMonster()->getDefaultPic();
    if (getImage())
        getImage()->setOpacity(0);
    InitGraphics();
    return true;
}

void MonsterShader::InitGraphics()
{
    if (check(getImage() != nullptr))
        InitGraphics(getImage(), getMonster()->getBrushImg(), getMonster()->getGraphicsBoardMode());
}

void MonsterShader::InitGraphics(Image* picture, const std::string& brush, EGraphicsBoardMode mode)
{
    for (Node* old : {static_cast<Node*>(_board.get()), static_cast<Node*>(_overlay.get())})
    {
        if (old)
            removeChild(old);
    }
    _board = nullptr;
    _overlay = nullptr;
    if (!picture)
        return;

    if (mode == EGraphicsBoardMode_Layered)
    {
        _overlay = OverlayGraphicsBoard::Create(_picturePath, brush, white);
        if (check(_overlay != nullptr))
            placeOver(_overlay.get(), *picture);
    }
    else
    {
        _board = GraphicsBoard::Create(_picturePath, brush, mode, white);
        if (check(_board != nullptr))
            placeOver(_board.get(), *picture);
    }
}

void MonsterShader::placeOver(Node* board, const Image& picture)
{
    addChild(board, picture.zOrder());
    board->setPosition(picture.position());
    board->setScaleX(picture.scale().x);
    board->setScaleY(picture.scale().y);
}

bool MonsterShader::DrawBoard(const Vec2& point)
{
    if (getMonster()->getGraphicsBoardMode() == EGraphicsBoardMode_None || !_drawing)
        return false;
    // Small moves add up until the finger is a step away from where the last step ended.
    if (distanceBetween(_lastStrokePoint, point) < strokeStep)
        return false;
    const Vec2 last = std::exchange(_lastStrokePoint, point);
    Image* picture = getImage();
    if (!picture)
        return false;

    const Vec2 to = picture->fromWorld(point);
    const Size size = picture->size();
    if (to.x < 0 || to.x > size.width || to.y < 0 || to.y > size.height)
        return false;

    // In the picture's own space a point is already where it lies in the mask; the boards take points in
    // their parent's space, from the corner that their position stands for.
    const Vec2 from = picture->fromWorld(last);
    if (_board)
        _board->BrushMove(from + _board->position(), to + _board->position());
    else if (_overlay && _brushMode)
        _overlay->BrushMove(from + _overlay->position(), to + _overlay->position());
    else if (_overlay)
        _overlay->EraserMove(from + _overlay->position(), to + _overlay->position());
    return true;
}

bool MonsterShader::hasBrush() const
{
    const std::string& brush = getMonster()->getBrushImg();
    return !brush.empty() && brush != noPicture;
}

void MonsterShader::SetBrushOrEraser(bool paint)
{
    if (paint == _brushMode || !hasBrush())
        return;
    const std::string& brush = getMonster()->getBrushImg();
    if (!paint)
    {
        auto* eraser = create<Sprite>(brush);
        eraser->setScale(eraserScale);
        if (_board)
            _board->SetEraser(eraser, false);
        if (_overlay)
            _overlay->SetEraser(eraser, false);
    }
    else
    {
        if (_board)
            _board->SetBrush(create<Sprite>(brush), white);
        if (_overlay)
            _overlay->SetBrush(create<Sprite>(brush), white);
    }
    _brushMode = paint;
}

void MonsterShader::ChangeGraphicsBoard(int subMenuId, bool flag)
{
    if (!_overlay)
        return;
    _brushMode = true;
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(subMenuId);
    if (!check(entry != nullptr))
        return;
    _picturePath = entry->getSImage();
    ChangeGraphicsBoard(_picturePath, flag);
}

void MonsterShader::ChangeGraphicsBoard(const std::string& picture, bool)
{
    if (!_overlay || !hasBrush())
        return;
    _brushMode = true;
    if (_overlay->IsCurrentNative(picture))
    {
        // The same colour again goes on painting, even if the last stroke wiped.
        if (_overlay->getLatestGraphicsBoard())
            _overlay->SetBrush(create<Sprite>(getMonster()->getBrushImg()), white);
        return;
    }
    _overlay->ChangeGraphicsBoard(picture, getMonster()->getBrushImg(), white);
}

void MonsterShader::initMonsterStatus()
{
    if (_board && getMonster()->getMType() != wipedOffType)
        _board->ClearRenderTexture();
}

RenderTexture* MonsterShader::currentMask() const
{
    if (_board)
        return _board->render_texture();
    if (_overlay && _overlay->getLatestGraphicsBoard())
        return _overlay->getLatestGraphicsBoard()->render_texture();
    return nullptr;
}

Color MonsterShader::getColorWithImage(const Bitmap& image, int x, int y)
{
    return image.at(x, y);
}

const Bitmap& MonsterShader::coveragePicture()
{
    // Decoding the file is most of the test's cost, and it runs at every lift of the finger.
    if (_coveragePicturePath != _picturePath)
    {
        _coveragePicture = Bitmap::load(_picturePath);
        _coveragePicturePath = _picturePath;
    }
    return _coveragePicture;
}

bool MonsterShader::getCurrMonsterGraphicsNotZeroPixel()
{
    RenderTexture* mask = currentMask();
    if (!mask || !getImage())
        return false;
    const Bitmap& picture = coveragePicture();
    // As stored, the mask's rows run from the picture's top row down, the way the picture file's do, so the
    // two are compared row for row. Only alpha counts, which premultiplying leaves as it is.
    const Bitmap paint = mask->readPremultiplied();
    const Size size = getImage()->size();

    int total = 0;
    int covered = 0;
    // Row by row, the order in which both bitmaps lie in memory.
    for (int y = 0; y < int(size.height); ++y)
    {
        for (int x = 0; x < int(size.width); ++x)
        {
            if (getColorWithImage(picture, x, y).a == 0)
                continue;
            ++total;
            if (getColorWithImage(paint, x, y).a != 0)
                ++covered;
        }
    }
    // A picture with nothing opaque has no share painted: not a number, which is never enough.
    const float rate = total ? float(covered) / float(total) : std::numeric_limits<float>::quiet_NaN();
    logDebug("render = {}", static_cast<const void*>(mask));
    logDebug("rate = {:f}", rate);
    // 9 of 10 give a rate a hair below nine tenths: only more than that is enough.
    return double(rate) >= coveredEnough;
}
