8.5x11Portrait

InsertSavedSquareÿ0.5ÿ0.5ÿ8ÿ10.5ÿ0ÿ
InsertSavedSquareÿ4.5ÿ9.5ÿ8ÿ10.5ÿ0ÿ
InsertSavedLineÿ4.5ÿ10ÿ8ÿ10ÿ0ÿ
InsertSavedLineÿ6.5ÿ10ÿ6.5ÿ10.5ÿ0ÿ

Title:ÿ4.6ÿ9.55ÿ0ÿArialÿ8ÿFalseÿFalse
Drawn By:ÿ4.6ÿ10.05ÿ0ÿArialÿ8ÿFalseÿFalse
Date:ÿ6.6ÿ10.05ÿ0ÿArialÿ8ÿFalseÿFalse
