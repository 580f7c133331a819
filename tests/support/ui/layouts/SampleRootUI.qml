import Qelmara

SampleScreenUI {
    layerType: LayerType.Root
    blackBg: false
}
