11x17Landscape

InsertRelayCoilÿ4.75ÿ1.5ÿ16711680ÿÿ1.5ÿ1.5ÿ1ÿTrue

CR 1ÿ2.3ÿ2.85ÿ0ÿArialÿ8ÿFalseÿFalse
